#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLineEdit;
class QToolButton;

namespace ulvo {

class LiveMessageList;

// The "Ask a question" tab: the questions asked in the class, from the root store, and for a
// student a field to ask one. Own questions are listed at once as "You" and then sent.
class LiveQuestion : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit LiveQuestion(QWidget* parent = nullptr);

    // Sends the field's text without its surrounding blanks; blanks alone send nothing.
    void sendMessage();

    // The field's row is hidden for a teacher.
    QWidget* inputRow() const { return m_inputRow; }
    QLineEdit* input() const { return m_input; }
    QToolButton* sendButton() const { return m_sendButton; }
    LiveMessageList* messageList() const { return m_list; }

private:
    void attach(const std::shared_ptr<AppStore>& store) override;
    void render(const std::vector<QuestionMessagePtr>& questions, bool teacher);
    void _scrollToBottom();

    LiveMessageList* m_list;
    QWidget* m_inputRow;
    QLineEdit* m_input;
    QToolButton* m_sendButton;
};

} // namespace ulvo
