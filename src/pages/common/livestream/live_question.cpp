#include "pages/common/livestream/live_question.h"

#include "base/ui/base.h"
#include "pages/common/livestream/live_chat_card.h"
#include "pages/common/livestream/widget/message_input_row.h"
#include "socket/mainsocket.h"
#include "utils/userDetail/getUserDetail.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace ulvo {

LiveQuestion::LiveQuestion(QWidget* parent)
    : StoreScreen<AppState>(parent)
{
    setObjectName(QStringLiteral("LiveQuestion"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    m_list = new LiveMessageList(QStringLiteral("No Questions"), this);
    column->addWidget(m_list, 1);

    const MessageInputRow input = makeMessageInputRow(QStringLiteral("LiveQuestionInput"),
                                                      QStringLiteral("Ask Something..."), 20, this);
    m_input = input.input;
    input.line->addWidget(m_input, 1);
    // Sending leaves the focus where it was.
    m_sendButton =
        messageIconButton(QStringLiteral(":/icons/send.svg"), QStringLiteral("Send"), input.row);
    input.line->addWidget(m_sendButton);
    column->addWidget(input.row);
    m_inputRow = input.row;
    // Shown once the role is known.
    m_inputRow->hide();

    connect(m_input, &QLineEdit::returnPressed, this, [this] { sendMessage(); });
    connect(m_sendButton, &QToolButton::clicked, this, [this] { sendMessage(); });
}

void LiveQuestion::attach(const std::shared_ptr<AppStore>& store)
{
    // The questions and the role; the rest of the root store (the countdown ticks every
    // second) leaves the panel as it is.
    connectStore(
        store, this,
        [](const AppState& s) {
            return selectedParts(s.chatWidgetAppState.questionMessages, isTeacherLogin(s));
        },
        [this](const std::tuple<std::vector<QuestionMessagePtr>, bool>& selected) {
            render(std::get<0>(selected), std::get<1>(selected));
        });
}

void LiveQuestion::render(const std::vector<QuestionMessagePtr>& questions, bool teacher)
{
    m_inputRow->setVisible(!teacher);
    const auto entries = liveMessageEntries(questions, [](const auto& q) { return q.questionMsg; });
    // A new last entry scrolls, also into a full list where the count stays the same.
    if (m_list->setEntries(entries))
        _scrollToBottom();
}

void LiveQuestion::_scrollToBottom()
{
    m_list->scrollToBottom();
}

void LiveQuestion::sendMessage()
{
    const QString text = messageToSend(this, m_input);
    if (text.isEmpty())
        return;
    baseDispatch<AppState>(this, addUserQuestionMessage<AppState>(text));
    sendQuestionMsg(text);
    m_input->clear();
}

} // namespace ulvo
