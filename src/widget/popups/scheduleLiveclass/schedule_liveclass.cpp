#include "widget/popups/scheduleLiveclass/schedule_liveclass.h"

#include "utils/byte_count_text.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/dropdown.h"
#include "widget/inputField/picked_file.h"
#include "widget/inputField/previous_file_list.h"
#include "widget/inputField/textfield.h"
#include "widget/inputField/textfield_suffix.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/popups/class_form_fields.h"
#include "widget/popups/dialog_parts.h"
#include "widget/popups/form_dialog.h"
#include "widget/popups/picker_dialogs.h"
#include "widget/popups/scheduleLiveclass/ui/schedule_liveclass_thunks.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace sl = scheduleliveclass;

QWidget* ScheduleLiveClass::getScreen(FormValues values, std::function<void()> onDone)
{
    ScheduleLiveclassAppState initial;
    initial.classroomId = values.classroomId;
    initial.isEditScreen = values.isEditScreen;
    initial.selectedSubject = std::move(values.selectedSubject);
    initial.selectedDate = std::move(values.selectedDate);
    initial.selectedStartTime = std::move(values.selectedStartTime);
    initial.selectedEndTime = std::move(values.selectedEndTime);
    initial.selectedChapter = std::move(values.selectedChapter);
    initial.selectedTopic = std::move(values.selectedTopic);
    initial.selectedClassLevel = std::move(values.selectedClassLevel);
    initial.selectedCourseType = std::move(values.selectedCourseType);
    initial.lectureNo = std::move(values.lectureNo);
    initial.agenda = std::move(values.agenda);
    initial.description = std::move(values.description);
    initial.isStudentMuted = values.isStudentMuted;
    initial.previousFiles = std::move(values.previousFiles);

    auto* form = new ScheduleLiveClass(initial, std::move(onDone));
    auto* provider = getBaseScreen(scheduleLiveclassStateReducer, std::move(initial), form);
    provider->setObjectName(QStringLiteral("ScheduleLiveClassDialog"));
    dialog::makeSurface(provider);
    return provider;
}

ScheduleLiveClass::ScheduleLiveClass(const ScheduleLiveclassAppState& initial,
                                     std::function<void()> onDone, QWidget* parent)
    : StoreScreen<ScheduleLiveclassAppState>(parent)
    , m_onDone(std::move(onDone))
    , m_isEditScreen(initial.isEditScreen)
    , m_openedOn(QDate::currentDate())
    , m_openedAt(QTime::currentTime())
    , m_shownPrevious(initial.previousFiles)
{
    setObjectName(QStringLiteral("ScheduleLiveClass"));
    style::applySharedStyle(this);

    QVBoxLayout* column = dialog::formColumn(this);
    const dialog::FormTitle title = dialog::addFormTitle(
        column,
        m_isEditScreen ? QStringLiteral("Update Schedule Class") : QStringLiteral("Schedule Class"),
        this);
    m_title = title.title;
    m_close = title.close;

    const dialog::FormFields form = dialog::addFormFields(column, QSize(500, 700), 14, this);
    m_scroll = form.scroll;
    QWidget* body = form.body;
    QVBoxLayout* fields = form.fields;

    m_subject = new Dropdown(
        dialog::labelEntries(subjectList()), initial.selectedSubject, QString(),
        [this](const QString& label) {
            dispatch(sl::UpdateLiveClassSelectedSubject{label});
            dispatch(sl::UpdateLiveClassSelectedClassLevel{QString()});
            dispatch(getLectureNumber(this));
        },
        QStringLiteral("Select Subject..."), body);
    fields->addWidget(m_subject);

    auto* times = new QHBoxLayout;
    times->setSpacing(10);
    const QIcon calendar(QStringLiteral(":/icons/calendar.svg"));
    const QIcon clock(QStringLiteral(":/icons/clock.svg"));
    m_date = new TextFieldSuffix(
        initial.selectedDate, QString(), [this] { selectDate(); }, QStringLiteral("dd/mm/yyyy"),
        calendar, body);
    m_startTime = new TextFieldSuffix(
        initial.selectedStartTime, QString(), [this] { selectStartTime(); },
        QStringLiteral("--:--"), clock, body);
    m_endTime = new TextFieldSuffix(
        initial.selectedEndTime, QString(), [this] { selectEndTime(); }, QStringLiteral("--:--"),
        clock, body);
    // The date's hint is twice as long as a time's: it gets the room to show it whole.
    times->addWidget(m_date, 2);
    times->addWidget(m_startTime, 1);
    times->addWidget(m_endTime, 1);
    fields->addLayout(times);

    m_classLevel = new Dropdown({}, std::nullopt, QString(), {},
                                QStringLiteral("Select class level..."), body);
    fields->addWidget(m_classLevel);

    m_physics = new QWidget(body);
    auto* physics = new QVBoxLayout(m_physics);
    physics->setContentsMargins(0, 0, 0, 0);
    physics->setSpacing(14);
    m_chapter = new Dropdown(dialog::labelEntries(chapter()), std::nullopt, QString(), {},
                             QStringLiteral("Select chapter..."), m_physics);
    m_topic =
        new Dropdown({}, std::nullopt, QString(), {}, QStringLiteral("Select topic..."), m_physics);
    m_courseType = new Dropdown(dialog::labelEntries(classType()), std::nullopt, QString(), {},
                                QStringLiteral("Select course type..."), m_physics);
    physics->addWidget(m_chapter);
    physics->addWidget(m_topic);
    physics->addWidget(m_courseType);
    fields->addWidget(m_physics);

    m_form = addClassFormFields(
        fields, body,
        {initial.lectureNo, initial.agenda, initial.description, initial.pickedFilesName},
        classFormFieldActions<LiveClassFormActions>(
            [this](const Action& action) { dispatch(action); }, [this] { uploadFile(); }));

    m_button = dialog::addFormButton(
        column, m_isEditScreen ? QStringLiteral("Update Class") : QStringLiteral("Schedule Class"),
        this);
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_button->isLoading())
            defaultLoaderFunction();
        else if (m_isEditScreen)
            updateAssignment();
        else
            createAssignment();
    });

    render(initial);
    // render() redraws the existing files only when they change: the first rows are made here.
    m_form.previous->setFiles(initial.previousFiles);
}

void ScheduleLiveClass::attach(const std::shared_ptr<ScheduleLiveclassStore>& store)
{
    connectStore(
        store, this, [](const ScheduleLiveclassAppState& s) -> const auto& { return s; },
        [this](const ScheduleLiveclassAppState& s) { render(s); });
}

void ScheduleLiveClass::dispatch(const Action& action)
{
    baseDispatch<ScheduleLiveclassAppState>(this, action);
}

void ScheduleLiveClass::render(const ScheduleLiveclassAppState& s)
{
    const bool general = s.selectedSubject == kGeneralSubject;
    const bool physics = s.selectedSubject == kPhysicsSubject;

    m_subject->setSelectedValue(s.selectedSubject);
    m_subject->setErrorText(s.selectedSubjectError);

    m_date->setText(s.selectedDate);
    m_date->setErrorText(s.selectedDateError);
    m_startTime->setText(s.selectedStartTime);
    m_startTime->setErrorText(s.selectedStartTimeError);
    m_endTime->setText(s.selectedEndTime);
    m_endTime->setErrorText(s.selectedEndTimeError);

    m_classLevel->setEntries(dialog::labelEntries(general ? classLevelGeneral() : classLevel()));
    m_classLevel->setSelectedValue(s.selectedClassLevel);
    m_classLevel->setErrorText(s.selectedClassLevelError);
    // A choice that cannot be made gets no callback, and so is shown disabled.
    if (physics || general)
        m_classLevel->setOnChange([this](const QString& label) {
            dispatch(sl::UpdateLiveClassSelectedClassLevel{label});
            dispatch(getLectureNumber(this));
        });
    else
        m_classLevel->setOnChange({});

    m_physics->setVisible(!general);
    m_chapter->setSelectedValue(s.selectedChapter);
    m_chapter->setErrorText(s.selectedChapterError);
    m_topic->setEntries(
        dialog::labelEntries(s.allTopics.empty() ? topicList() : s.allTopics.items()));
    m_topic->setSelectedValue(s.selectedTopic);
    m_topic->setErrorText(s.selectedTopicError);
    m_courseType->setSelectedValue(s.selectedCourseType);
    m_courseType->setErrorText(s.selectedCourseTypeError);
    if (physics) {
        m_chapter->setOnChange([this](const QString& label) {
            dispatch(showTopicsforLiveClassByChapter(this, label));
        });
        m_topic->setOnChange(
            [this](const QString& label) { dispatch(sl::UpdateSelectedTopic{label}); });
        m_courseType->setOnChange([this](const QString& label) {
            dispatch(sl::UpdateLiveClassSelectedCourseType{label});
            dispatch(getLectureNumber(this));
        });
    } else {
        m_chapter->setOnChange({});
        m_topic->setOnChange({});
        m_courseType->setOnChange({});
    }

    // The field takes its text once: the number is set here on every render.
    if (m_form.lecture->lineEdit()->text() != s.lectureNo)
        m_form.lecture->lineEdit()->setText(s.lectureNo);

    m_form.agenda->setErrorText(s.agendaError);
    m_form.description->setErrorText(s.descriptionError);
    m_form.picked->setPickedFileNames(s.pickedFilesName);
    if (!(s.previousFiles == m_shownPrevious)) {
        m_shownPrevious = s.previousFiles;
        m_form.previous->setFiles(s.previousFiles);
    }
    m_button->setLoading(s.isClassLoading);
    m_button->setShare(s.isClassLoading ? shareText(s.uploadProgress, 100) : QString());
}

void ScheduleLiveClass::selectDate()
{
    QPointer<ScheduleLiveClass> self(this);
    showPicker(this, new DatePickerDialog(m_openedOn, QDate(2020, 8, 1), QDate(2101, 1, 1),
                                          [self](QDate day) {
                                              if (self)
                                                  self->dispatch(sl::UpdateLiveClassSelectedDate{
                                                      day.toString(QStringLiteral("yyyy-MM-dd"))});
                                          }));
}

void ScheduleLiveClass::selectStartTime()
{
    QPointer<ScheduleLiveClass> self(this);
    showPicker(this, new TimePickerDialog(m_openedAt, [self](QTime time) {
                   if (self)
                       self->dispatch(sl::UpdateLiveClassSelectedStartTime{
                           time.toString(QStringLiteral("HH:mm"))});
               }));
}

void ScheduleLiveClass::selectEndTime()
{
    QPointer<ScheduleLiveClass> self(this);
    showPicker(this, new TimePickerDialog(m_openedAt, [self](QTime time) {
                   if (self)
                       self->dispatch(sl::UpdateLiveClassSelectedEndTime{
                           time.toString(QStringLiteral("HH:mm"))});
               }));
}

void ScheduleLiveClass::uploadFile()
{
    dispatch(pickFilesforliveclass(this));
}

void ScheduleLiveClass::createAssignment()
{
    dispatch(handleCreateLiveClass(this, m_onDone));
}

void ScheduleLiveClass::updateAssignment()
{
    dispatch(handleUpdateLiveClass(this, m_onDone));
}

} // namespace ulvo
