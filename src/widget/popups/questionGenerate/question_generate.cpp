#include "widget/popups/questionGenerate/question_generate.h"

#include "data/hardcoded/topic_list.h"
#include "navigation/navigator.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/dropdown.h"
#include "widget/inputField/question_option.h"
#include "widget/inputField/textfield.h"
#include "widget/popups/dialog_parts.h"
#include "widget/style/ulvo_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

using QuestionStore = Store<QuestionGenerateAppState>;

const QString kTrueFalseType = QStringLiteral("tf");

std::optional<std::int64_t> questionWholeNumber(const QString& text)
{
    bool ok = false;
    const std::int64_t n = text.toLongLong(&ok);
    if (text.isEmpty() || !ok)
        return std::nullopt;
    return n;
}

std::vector<DropdownEntry> typeEntries()
{
    std::vector<DropdownEntry> entries;
    for (const ChapterTopicModel& row : pollList())
        entries.push_back({row.value, row.label});
    return entries;
}

// Hides a control at once and deletes it once the signal that led here has returned.
template <typename W> void discard(W*& widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
    widget = nullptr;
}

} // namespace

QWidget* QuestionGenerate::getScreen(QuestionCallback callback)
{
    return getScreen(
        [callback = std::move(callback)](const PollDataModel& poll, const QuestionSent& sent) {
            if (callback)
                callback(poll);
            sent(true);
        });
}

QWidget* QuestionGenerate::getScreen(QuestionSender sender)
{
    auto* provider = getBaseScreen<QuestionGenerateAppState>(
        questionGenerateStateReducer, QuestionGenerateAppState{},
        new QuestionGenerate(std::move(sender)));
    provider->setObjectName(QStringLiteral("QuestionGenerateDialog"));
    dialog::makeSurface(provider, 12);
    provider->setFocusProxy(provider->child());
    return provider;
}

void QuestionGenerate::dispatch(const QWidget* context, const Action& action)
{
    baseDispatch<QuestionGenerateAppState>(context, action);
}

QuestionGenerate::QuestionGenerate(QuestionSender sender)
    : m_sender(std::move(sender))
{
    setObjectName(QStringLiteral("QuestionGenerate"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(16);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(dialog::title(QStringLiteral("Polls/MCQ/TF"), this));
    titleRow->addStretch(1);
    m_close = dialog::closeIcon(this);
    titleRow->addWidget(m_close);
    column->addLayout(titleRow);

    // Wide enough for the time field's hint to read whole inside its padding.
    QWidget* box = dialog::sizedBox(QSize(280, 350), this);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(box);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("QuestionGenerateContent"));
    content->setStyleSheet(QStringLiteral("#QuestionGenerateContent { background: white; }"));
    auto* fields = new QVBoxLayout(content);
    fields->setContentsMargins(20, 20, 20, 20);
    fields->setSpacing(0);

    m_type = new Dropdown(
        typeEntries(), std::nullopt, QString(), [this](const QString& v) { onTypeChosen(v); },
        QStringLiteral("Select type..."), content);
    fields->addWidget(m_type);
    fields->addSpacing(16);
    m_time = new TextFieldDefault(
        QString(), QString(), [this](const QString& t) { onTimeTyped(t); },
        QStringLiteral("Enter timer in seconds"), true, content);
    fields->addWidget(m_time);
    fields->addSpacing(16);
    m_optionsSlot = new QVBoxLayout;
    m_optionsSlot->setContentsMargins(0, 0, 0, 0);
    fields->addLayout(m_optionsSlot);
    fields->addSpacing(16);
    m_answersTitle = new QLabel(QStringLiteral("Select correct answer"), content);
    m_answersTitle->setTextFormat(Qt::PlainText);
    m_answersTitle->setStyleSheet(
        QStringLiteral("font-size: 14px; color: %1;").arg(style::cssColor(style::kDarkGrey)));
    m_answersTitle->hide();
    fields->addWidget(m_answersTitle);
    fields->addSpacing(5);
    m_answersError = new QLabel(content);
    m_answersError->setTextFormat(Qt::PlainText);
    m_answersError->setWordWrap(true);
    m_answersError->setStyleSheet(
        QStringLiteral("font-size: 12px; color: %1;").arg(style::cssColor(style::kErrorRed)));
    m_answersError->hide();
    fields->addWidget(m_answersError);
    m_controlSlot = new QVBoxLayout;
    m_controlSlot->setContentsMargins(0, 0, 0, 0);
    fields->addLayout(m_controlSlot);
    fields->addStretch(1);
    scroll->setWidget(content);
    boxLayout->addWidget(scroll);
    column->addWidget(box, 0, Qt::AlignHCenter);

    auto* actions = new QHBoxLayout;
    m_send = new ProgressButton(QStringLiteral("Send"), this, 5);
    m_send->setStyleSheet(dialog::actionButtonStyle() +
                          QStringLiteral("QPushButton { font-size: 16px; font-weight: 500; }"));
    actions->addStretch(1);
    actions->addWidget(m_send);
    actions->addStretch(1);
    column->addLayout(actions);

    setFocusProxy(m_type->comboBox());
    connect(m_close, &QToolButton::clicked, this, &QuestionGenerate::closeDialog);
    connect(m_send, &QPushButton::clicked, this, &QuestionGenerate::createAssignment);
}

void QuestionGenerate::attach(const std::shared_ptr<QuestionStore>& store)
{
    m_store = store;
    connectStore(
        store, this, [](const QuestionGenerateAppState& s) -> const auto& { return s; },
        [this](const QuestionGenerateAppState& s) { render(s); });
}

void QuestionGenerate::showEvent(QShowEvent* event)
{
    StoreScreen<QuestionGenerateAppState>::showEvent(event);
    if (window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    sizeSendButton();
}

bool QuestionGenerate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        sizeSendButton();
    return StoreScreen<QuestionGenerateAppState>::eventFilter(watched, event);
}

void QuestionGenerate::sizeSendButton()
{
    // A fifth of the window's width.
    const int width = window()->width() / 5;
    if (m_send->width() != width)
        m_send->setFixedWidth(width);
}

void QuestionGenerate::render(const QuestionGenerateAppState& s)
{
    m_type->setSelectedValue(s.questionType.isEmpty() ? std::nullopt
                                                      : std::optional<QString>(s.questionType));
    m_type->setErrorText(s.questionTypeError);
    m_time->setErrorText(s.timeError);

    if (s.questionType == kTrueFalseType) {
        discard(m_options);
    } else {
        // Made anew each time it reappears, with the number it starts from.
        if (!m_options) {
            m_options = new TextFieldDefault(
                s.noOfOptions ? QString::number(*s.noOfOptions) : QString(), s.noOfOptionsError,
                [this](const QString& t) { onOptionsTyped(t); },
                QStringLiteral("Select no. of options"), true, m_time->parentWidget());
            m_optionsSlot->addWidget(m_options);
            m_options->show();
        }
        m_options->setErrorText(s.noOfOptionsError);
    }

    m_answersTitle->setVisible(!s.dropdownItem.isEmpty());
    if (m_answersError->text() != s.correctAnswersError)
        m_answersError->setText(s.correctAnswersError);
    m_answersError->setVisible(!s.correctAnswersError.isEmpty());

    if (s.dropdownItem.isEmpty()) {
        discard(m_optionControl);
    } else if (!m_optionControl) {
        m_optionControl = new QuestionOption(
            s.questionType, s.noOfOptions.value_or(0), s.dropdownItem,
            [this](const QStringList& list) { updateCorrectAnswerArray(list); },
            m_time->parentWidget());
        m_controlSlot->addWidget(m_optionControl);
        m_optionControl->show();
    } else {
        m_optionControl->setOptions(s.questionType, s.noOfOptions.value_or(0), s.dropdownItem);
    }
}

void QuestionGenerate::onTypeChosen(const QString& type)
{
    dispatch(this, questiongenerate::UpdateQuestionType{type});
    auto store = m_store.lock();
    const std::int64_t n = store ? store->state().noOfOptions.value_or(0) : 0;
    dispatch(this, updateDropdownItems(this, QString::number(n)));
}

void QuestionGenerate::onOptionsTyped(const QString& text)
{
    dispatch(this, updateDropdownItems(this, text));
    dispatch(this, questiongenerate::UpdateNoOfOptions{questionWholeNumber(text)});
}

void QuestionGenerate::onTimeTyped(const QString& text)
{
    dispatch(this, questiongenerate::UpdateTime{questionWholeNumber(text)});
}

void QuestionGenerate::createAssignment()
{
    if (m_send->isLoading())
        return;
    // Passed its checks, the question waits for the sender's word with the indicator on.
    QPointer<QuestionGenerate> self(this);
    QuestionSender waiting = [self, sender = m_sender](const PollDataModel& poll,
                                                       const QuestionSent& sent) {
        if (self)
            self->m_send->setLoading(true);
        sender(poll, [self, sent](bool wentOut) {
            if (self)
                self->m_send->setLoading(false);
            sent(wentOut);
        });
    };
    dispatch(this, questionGenerateapi(this, std::move(waiting)));
}

void QuestionGenerate::updateCorrectAnswerArray(const QStringList& list)
{
    dispatch(this, questiongenerate::UpdateCorrectAnswers{list});
}

void QuestionGenerate::closeDialog()
{
    if (Navigator* nav = Navigator::of(this))
        nav->removeRouteOf(this);
}

} // namespace ulvo
