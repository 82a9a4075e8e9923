#include "pages/common/livestream/poll_timer.h"

#include "pages/common/livestream/widget/live_colors.h"
#include "socket/mainsocket.h"
#include "socket/redux/poll_timer_redux.h"
#include "widget/popups/dialog_parts.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

QLabel* pollLabel(const QString& text, const QString& css, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(css);
    return label;
}

} // namespace

PollDetailItem::PollDetailItem(const QString& label, const QString& value, QWidget* parent)
    : QWidget(parent)
    , m_label(pollLabel(label, QStringLiteral("font-size: 12px; font-weight: bold;"), this))
    , m_value(pollLabel(value, QStringLiteral("font-size: 14px; font-weight: 500;"), this))
{
    setObjectName(QStringLiteral("PollDetailItem"));
    setFixedHeight(50);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(m_label);
    column->addWidget(m_value);
    column->addStretch(1);
}

QString PollDetailItem::label() const
{
    return m_label->text();
}

QString PollDetailItem::value() const
{
    return m_value->text();
}

PollTimer::PollTimer(QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("PollTimer"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void PollTimer::attach(const std::shared_ptr<AppStore>& store)
{
    m_store = store;
    connectStore(
        store, this, [](const AppState& s) -> const auto& { return s.chatWidgetAppState.pollData; },
        [this](const PollDataPtr& poll) { render(poll); });
}

void PollTimer::render(const PollDataPtr& poll)
{
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater(); // its button may be the one whose press led here
    }
    m_timerText = nullptr;
    m_addTime = nullptr;
    auto* content = new QWidget(this);
    m_content = content;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(live::kColumnInset, 0, live::kColumnInset, 0);
    column->setSpacing(0);
    if (!poll || poll->correctAnswers.isEmpty()) {
        m_head = pollLabel(QStringLiteral("No data"), QStringLiteral("font-size: 14px;"), content);
        column->addWidget(m_head);
    } else {
        m_head = pollLabel(QStringLiteral("Poll/Q&A"),
                           QStringLiteral("font-size: 16px; font-weight: 600;"), content);
        column->addWidget(m_head);
        column->addSpacing(16);
        column->addWidget(_buildTimerDisplay(), 0, Qt::AlignHCenter);
        column->addSpacing(15);
        column->addWidget(_buildPollDetails(*poll));
        column->addSpacing(15);
        column->addWidget(_buildAddTimeButton(poll->questionId), 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    m_layout->addWidget(content);
    content->show();
}

QWidget* PollTimer::_buildTimerDisplay()
{
    auto* label = pollLabel(QString(),
                            QStringLiteral("font-size: 20px; font-weight: bold; color: %1;"
                                           " border: 2px solid %1; border-radius: 24px;"
                                           " padding: 8px 20px;")
                                .arg(style::cssColor(style::kDarkGrey)),
                            m_content);
    label->setObjectName(QStringLiteral("PollTimerDisplay"));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(48);
    m_timerText = label;
    if (auto store = m_store.lock()) {
        connectStore(
            store, label,
            [](const AppState& s) -> const auto& { return s.pollTimerAppState.timer; },
            [label](std::int64_t timer) { label->setText(QString::number(timer)); });
    }
    return label;
}

QWidget* PollTimer::_buildPollDetails(const PollDataModel& question)
{
    auto* details = new QWidget(m_content);
    auto* rows = new QVBoxLayout(details);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // Two items a row, spread across the width.
    const auto row = [rows](PollDetailItem* left, PollDetailItem* right) {
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(left);
        line->addStretch(1);
        line->addWidget(right);
        rows->addLayout(line);
    };
    row(new PollDetailItem(QStringLiteral("Question Type"), question.type, details),
        new PollDetailItem(QStringLiteral("Question Number"), QString::number(question.questionNo),
                           details));
    row(new PollDetailItem(QStringLiteral("No. of Options"), QString::number(question.noOfOptions),
                           details),
        new PollDetailItem(QStringLiteral("Correct options"),
                           question.correctAnswers.join(QStringLiteral(", ")), details));
    return details;
}

QWidget* PollTimer::_buildAddTimeButton(const QString& questionId)
{
    auto* button = new QPushButton(QStringLiteral("Add 10 seconds"), m_content);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedWidth(200);
    button->setMinimumHeight(40);
    button->setStyleSheet(dialog::actionButtonStyle());
    m_addTime = button;
    connect(button, &QPushButton::clicked, this, [this, questionId] {
        baseDispatch<AppState>(this, increase());
        sendPollTimeIncreaseToServer(questionId);
    });
    return button;
}

QString PollTimer::timerText() const
{
    return m_timerText ? m_timerText->text() : QString();
}

QString PollTimer::headText() const
{
    return m_head ? m_head->text() : QString();
}

PollDetailItem* PollTimer::detail(const QString& label) const
{
    if (!m_content)
        return nullptr;
    for (PollDetailItem* item : m_content->findChildren<PollDetailItem*>())
        if (item->label() == label)
            return item;
    return nullptr;
}

} // namespace ulvo
