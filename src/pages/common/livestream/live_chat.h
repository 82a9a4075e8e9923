#pragma once

#include "redux/app_state.h"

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
class LiveChat : public QWidget {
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

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach(const std::shared_ptr<AppStore>& store);
    void render(const std::vector<ChatMessagePtr>& messages);
    void _scrollToBottom();

    QLineEdit* m_input;
    QWidget* m_inputRow;
    QToolButton* m_emojiButton;
    QToolButton* m_sendButton;
    LiveMessageList* m_list;
    bool m_attached = false;
    std::optional<std::vector<ChatMessagePtr>> m_rendered;
};

} // namespace ulvo
