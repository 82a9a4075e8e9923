/*
 * Builds the live class form and keeps its widgets in step with the store. getScreen turns the
 * given values into a first state, builds the form from it and puts both under a provider. From
 * then on user input does not change the fields' values directly: callbacks dispatch actions or
 * thunks, and render copies the resulting state back into the widgets. The chosen subject decides
 * which fields can be changed and which lists they offer. The main button leads to the create or
 * the update thunk, depending on the mode fixed at construction.
 */
#include "widget/popups/scheduleLiveclass/schedule_liveclass.h"

#include "widget/inputField/textfield_suffix.h"
#include "widget/popups/dialog_parts.h"
#include "widget/popups/picker_dialogs.h"
#include "widget/popups/scheduleLiveclass/ui/schedule_liveclass_thunks.h"
#include "widget/style/wrap_row.h"

#include <QIcon>
#include <QPointer>

namespace ulvo {

namespace sl = scheduleliveclass;

QWidget* ScheduleLiveClass::getScreen(FormValues values, std::function<void()> onDone)
{
    // Only the values a caller can give are filled in; the errors, the topic list and the loading
    // fields keep the state's defaults.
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

    // The form reads `initial` by reference, so it must be built before the next line moves that
    // state into the provider. In the other order it would be built from a moved-from state.
    auto* form = new ScheduleLiveClass(initial, std::move(onDone));
    auto* provider = getBaseScreen(scheduleLiveclassStateReducer, std::move(initial), form);
    provider->setObjectName(QStringLiteral("ScheduleLiveClassDialog"));
    dialog::makeSurface(provider);
    return provider;
}

ScheduleLiveClass::ScheduleLiveClass(const ScheduleLiveclassAppState& initial,
                                     std::function<void()> onDone, QWidget* parent)
    : ClassScheduleForm<ScheduleLiveclassAppState>(initial, parent)
    , m_onDone(std::move(onDone))
    , m_isEditScreen(initial.isEditScreen)
    , m_openedOn(QDate::currentDate())
    , m_openedAt(QTime::currentTime())
{
    setObjectName(QStringLiteral("ScheduleLiveClass"));
    buildTop(initial, {.title = m_isEditScreen ? QStringLiteral("Update Schedule Class")
                                               : QStringLiteral("Schedule Class"),
                       .spacing = 14,
                       .subjects = subjectList(),
                       .onSubject = [this](const QString& label) {
                           // The two class level lists differ by subject, so a level chosen under
                           // the old subject is cleared. The lecture number is asked for last,
                           // when the store already holds the new subject and the empty level;
                           // canAskLectureNumber is false until a level is chosen again.
                           dispatch(sl::UpdateLiveClassSelectedSubject{label});
                           dispatch(sl::UpdateLiveClassSelectedClassLevel{QString()});
                           dispatch(getLectureNumber(this));
                       }});
    QWidget* form = body();

    // A narrow window puts the day on a line of its own, the times under it.
    auto* times = new WrapRow(10);
    const QIcon calendar(QStringLiteral(":/icons/calendar.svg"));
    const QIcon clock(QStringLiteral(":/icons/clock.svg"));
    // The picker callbacks capture `this` directly because the fields are created under this
    // form's body; only the callbacks handed to the picker dialogs need a guarded pointer.
    m_date = new TextFieldSuffix(
        shownClassDay(initial.selectedDate), QString(), [this] { selectDate(); },
        QStringLiteral("dd/mm/yyyy"), calendar, form);
    m_startTime = new TextFieldSuffix(
        shownClassTime(initial.selectedStartTime), QString(), [this] { selectStartTime(); },
        QStringLiteral("--:--"), clock, form);
    m_endTime = new TextFieldSuffix(
        shownClassTime(initial.selectedEndTime), QString(), [this] { selectEndTime(); },
        QStringLiteral("--:--"), clock, form);
    // The day is twice as long as a time: it gets the room to show it whole.
    times->addWidget(m_date, 2);
    times->addWidget(m_startTime, 1);
    times->addWidget(m_endTime, 1);
    fields()->addLayout(times);

    // Starts without entries or a callback: both depend on the subject, and render supplies them.
    m_classLevel = new Dropdown({}, std::nullopt, QString(), {},
                                QStringLiteral("Select class level..."), form);
    fields()->addWidget(m_classLevel);

    // Chapter, topic and course type share one container, so render can hide or show the three
    // with a single call.
    m_physics = new QWidget(form);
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
    fields()->addWidget(m_physics);

    buildBottom<LiveClassFormActions>(
        initial, m_isEditScreen ? QStringLiteral("Update Class") : QStringLiteral("Schedule Class"),
        [this] {
            // m_isEditScreen is copied from the first state and not read from the store again, so
            // the title, the button text and this choice agree for the form's whole life.
            if (m_isEditScreen)
                updateAssignment();
            else
                createAssignment();
        },
        [this] { uploadFile(); });
}

// Copies the state into the widgets and sets the callbacks anew, since a change of subject can
// turn a field from editable to disabled or back.
void ScheduleLiveClass::render(const ScheduleLiveclassAppState& s)
{
    const bool general = s.selectedSubject == kGeneralSubject;
    const bool physics = s.selectedSubject == kPhysicsSubject;

    m_date->setText(shownClassDay(s.selectedDate));
    m_date->setErrorText(s.selectedDateError);
    m_startTime->setText(shownClassTime(s.selectedStartTime));
    m_startTime->setErrorText(s.selectedStartTimeError);
    m_endTime->setText(shownClassTime(s.selectedEndTime));
    m_endTime->setErrorText(s.selectedEndTimeError);

    // The entries go in before the selected value, so that the value is set against the list of
    // the current subject. Any subject but the general one, also an empty one, gets classLevel().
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

    // Before a subject is chosen these fields are visible but disabled, because the branch below
    // gives callbacks for physics alone. With the general subject they are hidden as well.
    m_physics->setVisible(!general);
    m_chapter->setSelectedValue(s.selectedChapter);
    m_chapter->setErrorText(s.selectedChapterError);
    // Topics loaded into the state take precedence; while there are none, the fixed topicList() is
    // offered. buildLiveClassRequest looks a topic up in both lists for this reason.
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
        // Class level and course type both count in canAskLectureNumber, so a change of either
        // asks for the number again, after the new value is in the store.
        m_courseType->setOnChange([this](const QString& label) {
            dispatch(sl::UpdateLiveClassSelectedCourseType{label});
            dispatch(getLectureNumber(this));
        });
    } else {
        m_chapter->setOnChange({});
        m_topic->setOnChange({});
        m_courseType->setOnChange({});
    }
    renderShared(s);
}

void ScheduleLiveClass::selectDate()
{
    // The picker calls back later, when the form may be gone. The QPointer becomes null once the
    // form is destroyed, and the pick is then dropped.
    QPointer<ScheduleLiveClass> self(this);
    // Days from 1 August 2020 to 1 January 2101 bound the picker. It opens on m_openedOn even when
    // the state already holds another date.
    showPicker(this, new DatePickerDialog(m_openedOn, QDate(2020, 8, 1), QDate(2101, 1, 1),
                                          [self](QDate day) {
                                              if (self)
                                                  self->dispatch(sl::UpdateLiveClassSelectedDate{
                                                      // The state keeps the day as text, year first: 6 May
                                                      // 2024 is stored as "2024-05-06".
                                                      day.toString(QStringLiteral("yyyy-MM-dd"))});
                                          }));
}

void ScheduleLiveClass::selectStartTime()
{
    QPointer<ScheduleLiveClass> self(this);
    showPicker(this, new TimePickerDialog(m_openedAt, [self](QTime time) {
                   if (self)
                       self->dispatch(sl::UpdateLiveClassSelectedStartTime{
                           // "HH" is the 24-hour form with a leading zero, so five past nine in
                           // the evening is stored as "21:05".
                           time.toString(QStringLiteral("HH:mm"))});
               }));
}

void ScheduleLiveClass::selectEndTime()
{
    QPointer<ScheduleLiveClass> self(this);
    // Opens at the time the form was built, not at the chosen start time, and nothing here
    // compares the two times.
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
    // m_onDone is passed on without a move, so the form still has it when the button is pressed
    // again after a failed try.
    dispatch(handleCreateLiveClass(this, m_onDone));
}

void ScheduleLiveClass::updateAssignment()
{
    dispatch(handleUpdateLiveClass(this, m_onDone));
}

} // namespace ulvo
