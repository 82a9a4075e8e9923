#include "pages/common/livestream/live_question.h"

#include "base/ui/base.h"
#include "pages/common/livestream/live_chat_card.h"
#include "socket/mainsocket.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/style/ulvo_style.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace ulvo {

namespace {

// The hint is smaller than the typed text.
void sizeInputFont(QLineEdit* edit)
{
    QFont f = edit->font();
    const int size = edit->text().isEmpty() ? 14 : 16;
    if (f.pixelSize() != size) {
        f.setPixelSize(size);
        edit->setFont(f);
    }
}

} // namespace

LiveQuestion::LiveQuestion(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LiveQuestion"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    m_list = new LiveMessageList(QStringLiteral("No Questions"), this);
    column->addWidget(m_list, 1);

    auto* row = new QFrame(this);
    row->setObjectName(QStringLiteral("LiveQuestionInput"));
    row->setFixedHeight(50);
    row->setStyleSheet(
        QStringLiteral("#LiveQuestionInput { background: #E3E3E3; border: none; "
                       "border-radius: 25px; }"
                       "#LiveQuestionInput QLineEdit { background: transparent; border: none; "
                       "color: %1; }")
            .arg(style::cssColor(style::kDarkGrey)));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(20, 0, 12, 0);
    line->setSpacing(8);
    m_input = new QLineEdit(row);
    m_input->setPlaceholderText(QStringLiteral("Ask Something..."));
    QPalette pal = m_input->palette();
    pal.setColor(QPalette::PlaceholderText, style::kOutlineGrey);
    m_input->setPalette(pal);
    sizeInputFont(m_input);
    line->addWidget(m_input, 1);
    m_sendButton = new QToolButton(row);
    m_sendButton->setIcon(QIcon(QStringLiteral(":/icons/send.svg")));
    m_sendButton->setIconSize(QSize(24, 24));
    m_sendButton->setAccessibleName(QStringLiteral("Send"));
    m_sendButton->setToolTip(QStringLiteral("Send"));
    m_sendButton->setCursor(Qt::PointingHandCursor);
    // Sending leaves the focus where it was.
    m_sendButton->setFocusPolicy(Qt::NoFocus);
    m_sendButton->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; }"));
    line->addWidget(m_sendButton);
    column->addWidget(row);
    m_inputRow = row;
    // Shown once the role is known.
    row->hide();
    // A click on the send button leaves a focused field focused, instead of handing the focus
    // to the nearest focusable parent; an unfocused field stays unfocused.
    row->setFocusProxy(m_input);
    row->setFocusPolicy(Qt::NoFocus);
    m_input->installEventFilter(this);

    connect(m_input, &QLineEdit::textChanged, this, [this] { sizeInputFont(m_input); });
    connect(m_input, &QLineEdit::returnPressed, this, [this] { sendMessage(); });
    connect(m_sendButton, &QToolButton::clicked, this, [this] { sendMessage(); });
}

bool LiveQuestion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_input &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_inputRow->setFocusPolicy(event->type() == QEvent::FocusIn ? Qt::ClickFocus : Qt::NoFocus);
    return QWidget::eventFilter(watched, event);
}

void LiveQuestion::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_attached)
        return;
    if (auto store = findStore<AppState>(this)) {
        m_attached = true;
        attach(store);
    }
}

void LiveQuestion::attach(const std::shared_ptr<AppStore>& store)
{
    // The questions and the role; the rest of the root store (the countdown ticks every
    // second) leaves the panel as it is.
    connectStore(
        store, this,
        [](const AppState& s) {
            return std::make_tuple(s.chatWidgetAppState.questionMessages, isTeacherLogin(s));
        },
        [this](const std::tuple<std::vector<QuestionMessagePtr>, bool>& selected) {
            render(std::get<0>(selected), std::get<1>(selected));
        });
}

void LiveQuestion::render(const std::vector<QuestionMessagePtr>& questions, bool teacher)
{
    m_inputRow->setVisible(!teacher);
    std::vector<LiveMessageEntry> entries;
    entries.reserve(questions.size());
    for (const QuestionMessagePtr& q : questions)
        if (q)
            entries.push_back(LiveMessageEntry{q, q->questionMsg, q->peerDetails.name});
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
    const QString text = m_input->text().trimmed();
    if (text.isEmpty())
        return;
    baseDispatch<AppState>(this, addUserQuestionMessage<AppState>(text));
    sendQuestionMsg(text);
    m_input->clear();
}

} // namespace ulvo
