#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QToolButton;

namespace ulvo {

class LiveMessageList;

// The chat panel of a live class: the class's chat messages from the root store, a one-line
// field with a send button, and an emoji button that opens the picker. Own messages are
// listed at once and then sent.
class LiveChat : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit LiveChat(QWidget* parent = nullptr);

    // Sends the field's text without its surrounding blanks; blanks alone send nothing.
    void sendMessage();
    // Sends a picked emoji as a message of its own; the field keeps its text and focus.
    void addEmojiToText(const QString& emoji);
    // Opens the emoji picker over the class.
    void openEmojiPicker();

    QLineEdit* input() const { return m_input; }
    QToolButton* emojiButton() const { return m_emojiButton; }
    QToolButton* sendButton() const { return m_sendButton; }
    LiveMessageList* messageList() const { return m_list; }

private:
    void attach(const std::shared_ptr<AppStore>& store) override;
    // Draws the latest messages now, or at the next frame when the last drawing was less than a
    // frame ago: a flood is drawn once a frame, not once a message.
    void renderSoon(const std::vector<ChatMessagePtr>& messages);
    void renderPending();
    void render(const std::vector<ChatMessagePtr>& messages);
    void _scrollToBottom();

    QLineEdit* m_input;
    QToolButton* m_emojiButton;
    QToolButton* m_sendButton;
    LiveMessageList* m_list;
    std::optional<std::vector<ChatMessagePtr>> m_rendered;
    std::optional<std::vector<ChatMessagePtr>> m_pending;
    QTimer m_nextFrame;
    QElapsedTimer m_sinceRender;
};

} // namespace ulvo
