#include "pages/common/livestream/live_question_answer.h"

#include "base/ui/base.h"
#include "pages/common/livestream/ui/connection_notice.h"
#include "platform/platform.h"
#include "redux/AppState.h"
#include "socket/mainsocket.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/inputField/question_option.h"
#include "widget/popups/dialog_parts.h"
#include "widget/style/ulvo_style.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace ulvo {

namespace {

// Seconds from the server are added within the countdown's bounds, never below 0.
std::int64_t addSeconds(std::int64_t a, std::int64_t b)
{
    constexpr std::int64_t kMax = DeadlineCountdown::kMaxSeconds;
    return std::clamp(std::clamp(a, -kMax, kMax) + std::clamp(b, -kMax, kMax), std::int64_t{0},
                      kMax);
}

QLabel* questionLabel(const QString& text, const QString& css, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(css);
    return label;
}

QString timeCss()
{
    return QStringLiteral("font-size: 14px; font-weight: 600; color: %1;")
        .arg(style::cssColor(style::kDarkGrey));
}

} // namespace

LiveQuestionAnswer::LiveQuestionAnswer(PollDataPtr question, IncreasePollTimePtr extension,
                                       QWidget* parent)
    : QWidget(parent)
    , m_question(question ? std::move(question) : std::make_shared<const PollDataModel>())
    , m_extension(std::move(extension))
{
    setObjectName(QStringLiteral("LiveQuestionAnswer"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#LiveQuestionAnswer { background: white; border-radius: 10px; }"
                                 "#LiveQuestionAnswer QScrollArea,"
                                 " #LiveQuestionAnswer #AnswerPhase { background: transparent; }"));
    // 300 by 300 where the video has room, narrower (and lower) where it has not: its
    // countdown and "Submit" stay in sight, the options scroll between them.
    setMinimumSize(kMinimumSide, kMinimumSide);
    setMaximumSize(kSide, kSide);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    updateDropdownItems();

    auto* padding = new QVBoxLayout(this);
    padding->setContentsMargins(12, 12, 12, 12);
    auto* phases = new QWidget(this);
    padding->addWidget(phases);
    m_phases = new QStackedLayout(phases);

    // Answer phase: the heading and countdown, the options (scrollable), "Submit".
    auto* answerPage = new QWidget(phases);
    auto* page = new QVBoxLayout(answerPage);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* head = new QHBoxLayout;
    m_answerHeading = new ULVOHeading(headingText(), answerPage);
    m_answerTime = questionLabel(QString(), timeCss(), answerPage);
    head->addWidget(m_answerHeading, 1);
    head->addWidget(m_answerTime);
    page->addLayout(head);
    page->addSpacing(10);
    auto* scroll = new QScrollArea(answerPage);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* answer = new QWidget;
    answer->setObjectName(QStringLiteral("AnswerPhase"));
    auto* column = new QVBoxLayout(answer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_submittedText = questionLabel(QStringLiteral("Answer will display after poll ends."),
                                    QStringLiteral("font-size: 14px;"), answer);
    m_submittedText->setWordWrap(true);
    m_submittedText->hide();
    column->addWidget(m_submittedText);
    m_answerInput = new QWidget(answer);
    auto* input = new QVBoxLayout(m_answerInput);
    input->setContentsMargins(0, 0, 0, 0);
    input->setSpacing(0);
    m_options = new QuestionOption(
        m_question->type, m_question->noOfOptions, m_state.labels,
        [this](const QStringList& list) { updateCorrectAnswerArray(list); }, m_answerInput);
    input->addWidget(m_options);
    column->addWidget(m_answerInput);
    column->addStretch(1);
    scroll->setWidget(answer);
    page->addWidget(scroll, 1);
    m_submit = new QPushButton(QStringLiteral("Submit"), answerPage);
    m_submit->setCursor(Qt::PointingHandCursor);
    m_submit->setFixedHeight(39);
    m_submit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_submit->setStyleSheet(dialog::actionButtonStyle());
    page->addSpacing(10);
    page->addWidget(m_submit);
    m_phases->addWidget(answerPage);

    // Reveal phase.
    auto* reveal = new QWidget(phases);
    auto* revealColumn = new QVBoxLayout(reveal);
    revealColumn->setContentsMargins(0, 0, 0, 0);
    revealColumn->setSpacing(0);
    auto* revealHead = new QHBoxLayout;
    m_revealHeading = new ULVOHeading(QStringLiteral("Correct answer is"), reveal);
    revealHead->addWidget(m_revealHeading, 1);
    m_revealTime = questionLabel(QString(), timeCss(), reveal);
    revealHead->addWidget(m_revealTime);
    revealColumn->addLayout(revealHead);
    revealColumn->addSpacing(10);
    m_revealAnswers = questionLabel(m_question->correctAnswers.join(QLatin1Char(',')),
                                    QStringLiteral("font-size: 14px;"), reveal);
    m_revealAnswers->setWordWrap(true);
    revealColumn->addWidget(m_revealAnswers);
    revealColumn->addStretch(1);
    m_phases->addWidget(reveal);

    connect(m_submit, &QPushButton::clicked, this, &LiveQuestionAnswer::sendAnswer);
    render();
}

QLabel* LiveQuestionAnswer::timeLabel() const
{
    return m_state.reveal ? m_revealTime : m_answerTime;
}

ULVOHeading* LiveQuestionAnswer::heading() const
{
    return m_state.reveal ? m_revealHeading : m_answerHeading;
}

QSize LiveQuestionAnswer::sizeHint() const
{
    return QSize(kSide, kSide);
}

void LiveQuestionAnswer::updateDropdownItems()
{
    m_state.labels = optionLabels(m_question->type, m_question->noOfOptions);
}

void LiveQuestionAnswer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_firstFrameAsked)
        return;
    m_firstFrameAsked = true;
    // Right after the card's first frame is up.
    m_firstFrame = platform<TimerSource>().singleShot(std::chrono::milliseconds(0), this,
                                                      [this] { onFirstFrame(); });
}

void LiveQuestionAnswer::onFirstFrame()
{
    m_started = true;
    // The card ends at a deadline on the monotonic clock, counted from the question's arrival
    // (the server counts from its sending, whenever the card shows); an extension that came
    // before this frame is kept on top of the full time.
    const std::int64_t total = addSeconds(m_question->time, kRevealSeconds);
    if (const auto arrived = questionArrivedAt(m_question))
        m_countdown.start(total, *arrived);
    else
        m_countdown.start(total);
    m_countdown.extend(m_state.remaining);
    m_state.remaining = m_countdown.secondsLeft();
    render();
    startTimer();
}

void LiveQuestionAnswer::startTimer()
{
    // Before the first frame the countdown has not begun; that frame starts it.
    if (m_state.running || !m_started)
        return;
    m_state.running = true;
    scheduleRound();
}

void LiveQuestionAnswer::scheduleRound()
{
    m_tick = platform<TimerSource>().singleShot(m_countdown.untilNextChange(), this,
                                                [this] { round(); });
}

void LiveQuestionAnswer::round()
{
    // Taken off the screen (the class was left or ended): nothing more to do.
    if (isHidden()) {
        m_state.running = false;
        return;
    }
    // What shows comes from the deadline, however late this round runs.
    if (!m_countdown.over()) {
        m_state.remaining = m_countdown.secondsLeft();
        if (m_state.remaining < kRevealSeconds)
            m_state.reveal = true;
        render();
        scheduleRound();
        return;
    }
    m_state.remaining = 0;
    m_state.running = false;
    render();
    // The question leaves the store, and with it this card.
    if (auto store = findStore<AppState>(this))
        store->dispatch(cleanQuestionState<AppState>());
}

void LiveQuestionAnswer::updateTimer(std::int64_t seconds)
{
    if (!m_started) {
        m_state.remaining = addSeconds(seconds, 0);
        return;
    }
    // The deadline moves; the rounds keep to the turn of its seconds.
    m_countdown.show(seconds);
    m_state.remaining = m_countdown.secondsLeft();
    render();
    if (m_state.running)
        scheduleRound();
    else
        startTimer();
}

void LiveQuestionAnswer::setExtension(const IncreasePollTimePtr& extension)
{
    if (!extension || extension == m_extension)
        return;
    m_extension = extension;
    if (extension->questionId != m_question->questionId)
        return;
    const std::int64_t shown = m_started ? m_countdown.secondsLeft() : m_state.remaining;
    updateTimer(addSeconds(shown, extension->timeIncreaseBy));
}

void LiveQuestionAnswer::updateCorrectAnswerArray(const QStringList& list)
{
    m_state.answers = list;
}

void LiveQuestionAnswer::sendAnswer()
{
    if (m_state.answers.isEmpty() || m_state.submitted)
        return;
    // The choice stays, to submit once the connection is back.
    if (refuseWhileConnectionLost(this))
        return;
    json::Json answer = json::Json::object();
    answer["answers"] = json::textList(m_state.answers);
    answer["noOfOptions"] = m_question->noOfOptions;
    answer["type"] = json::str(m_question->type);
    answer["questionId"] = json::str(m_question->questionId);
    // The whole seconds since the first frame, extensions or not.
    answer["responseTimeInSeconds"] = m_started ? m_countdown.secondsSinceStart() : 0;
    sendAnswerHandler(answer);
    m_state.submitted = true;
    render();
}

QString LiveQuestionAnswer::headingText() const
{
    if (m_state.reveal)
        return QStringLiteral("Correct answer is");
    return m_question->type == QStringLiteral("tf") ? QStringLiteral("True/False")
                                                    : m_question->type;
}

QString LiveQuestionAnswer::timeText() const
{
    if (m_state.reveal)
        return QString::number(m_state.remaining) + QStringLiteral(" s");
    // Until the first frame the full answering time shows.
    const std::int64_t shown = m_started ? m_state.remaining - kRevealSeconds : m_question->time;
    return QString::number(shown) + QStringLiteral(" s");
}

QString LiveQuestionAnswer::messageText() const
{
    if (m_state.reveal)
        return m_revealAnswers->text();
    return m_state.submitted ? m_submittedText->text() : QString();
}

void LiveQuestionAnswer::render()
{
    // A focused control that goes (Submit, the options) would hand the focus on down the page,
    // which then scrolls there, away from the card: the focus stays on the card, on the text
    // that takes the control's place.
    QLabel* focusTarget =
        m_state.reveal ? m_revealAnswers : (m_state.submitted ? m_submittedText : nullptr);
    const QWidget* focused = QApplication::focusWidget();
    const bool movesFocus = focusTarget && focused && focused != focusTarget &&
                            (focused == this || isAncestorOf(focused));
    if (movesFocus)
        setFocus(Qt::OtherFocusReason);
    const QString time = timeText();
    if (m_state.reveal) {
        m_phases->setCurrentIndex(1);
        if (m_revealTime->text() != time)
            m_revealTime->setText(time);
    } else {
        m_phases->setCurrentIndex(0);
        if (m_answerTime->text() != time)
            m_answerTime->setText(time);
        m_submittedText->setVisible(m_state.submitted);
        m_answerInput->setVisible(!m_state.submitted);
        m_submit->setVisible(!m_state.submitted);
    }
    if (movesFocus)
        focusTarget->setFocus(Qt::OtherFocusReason);
}

} // namespace ulvo
