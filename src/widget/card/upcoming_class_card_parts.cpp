/*
 * Holds what the wide and narrow class cards share: the rules by category and role, the common
 * rows, and the list that turns one category's classes into cards. An answer enters through
 * setWeeklyData, which copies the list its key selects and rebuilds only when classes or role
 * differ from those on screen. Subclasses supply makeCard and append their own rows after the base
 * constructor's. User actions leave a card through callbacks: the edit icon hands getUpcomingClass
 * to the scheduling form, and the status button calls the page's OpenClass.
 */
#include "widget/card/upcoming_class_card_parts.h"

#include "navigation/navigator.h"
#include "utils/extensions.h"
#include "utils/format_time.h"
#include "utils/timeconvert.h"
#include "utils/userDetail/ui/getUserDetail.h"
#include "widget/button/join_class_btn.h"
#include "widget/popups/scheduleLiveclass/schedule_liveclass.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// The keys are compared exactly, case included: "today" would match none of them and be treated as
// an unknown category.
const QString kOngoingStatus = QStringLiteral("Ongoing");
const QString kToday = QStringLiteral("Today");
const QString kWeek = QStringLiteral("Week");
const QString kCompleted = QStringLiteral("Completed");

QLabel* cardLabel(const QString& text, int pixelSize, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Names and levels come from data, so any markup in them is shown literally instead of being
    // rendered.
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// Takes over `form`: the navigator found from the context shows it, and without a navigator it is
// deleted here, since nothing else would own it. In that case no dialog appears.
void showScheduleForm(const QWidget* context, QWidget* form)
{
    if (Navigator* navigator = Navigator::of(context))
        navigator->showDialog(form);
    else
        delete form;
}

} // namespace

// Copies the class into the form's values, so the form does not depend on `data` once this
// returns. The values are gathered from two levels: schedule, subject and files from the class
// itself, chapter, topic and texts from its detail record.
void openScheduleLiveClassToEdit(const QWidget* context, const UpcomingClass& data,
                                 std::function<void()> onDone)
{
    const LiveClassRoomDetail& detail = data.liveClassRoomDetail;
    ScheduleLiveClass::FormValues values;
    values.classroomId = data.id;
    values.isEditScreen = true;
    values.selectedSubject = data.subjectName;
    values.selectedDate = data.scheduledDate;
    values.selectedStartTime = data.scheduledStartTime;
    values.selectedEndTime = data.scheduledEndTime;
    values.selectedChapter = detail.chapterName;
    values.selectedTopic = detail.topicName;
    values.selectedClassLevel = data.classLevel;
    values.selectedCourseType = data.classType;
    values.lectureNo = QString::number(detail.lectureNo);
    values.agenda = detail.agenda;
    values.description = detail.description;
    values.isStudentMuted = data.muteAllStudents;
    values.previousFiles = data.liveClassRoomFiles;
    showScheduleForm(context, ScheduleLiveClass::getScreen(std::move(values), std::move(onDone)));
}

void openScheduleLiveClassToCreate(const QWidget* context, std::function<void()> onDone)
{
    // Empty braces give default form values, with neither a class id nor the edit flag set by this
    // code.
    showScheduleForm(context, ScheduleLiveClass::getScreen({}, std::move(onDone)));
}

// Returns a reference into `lists`, not a copy, so it is valid only as long as `lists` is;
// setWeeklyData copies the result at once.
const std::vector<UpcomingClass>& chooseUpcomingList(const QString& key,
                                                     const UpcomingLectureCardModel& lists)
{
    if (key == kOngoingStatus)
        return lists.ongoing;
    if (key == kToday)
        return lists.today;
    if (key == kWeek)
        return lists.week;
    return lists.completed;
}

// A student in "Today" fails all three tests and gets no button, while a teacher passes on the
// first. A key outside the four names shows the completed list but does not equal "Completed"
// here, so a student gets no button for it either.
bool showsStatusButton(const QString& key, bool isTeacher)
{
    return isTeacher || key == kOngoingStatus || key == kCompleted;
}

bool showsEditIcon(const QString& key, bool isTeacher)
{
    // Needs both role and category: a teacher in "Ongoing" gets the status button but no edit
    // icon.
    return isTeacher && (key == kToday || key == kWeek);
}

QString upcomingClassTitle(const UpcomingClass& data)
{
    const QString& topic = data.liveClassRoomDetail.topicName;
    return topic.isEmpty() ? QStringLiteral("General") : capitalizeFirstLetter(topic);
}

QString upcomingClassTimeRange(const UpcomingClass& data)
{
    return convertTime(data.scheduledStartTime) + QStringLiteral(" - ") +
           convertTime(data.scheduledEndTime);
}

UpcomingClassCardBase::UpcomingClassCardBase(const QString& key, UpcomingClass data, bool isTeacher,
                                             std::function<void()> getUpcomingClass,
                                             OpenClass onOpen, QWidget* parent)
    : QFrame(parent)
    , m_key(key)
    , m_data(std::move(data))
    , m_isTeacher(isTeacher)
    , m_getUpcomingClass(std::move(getUpcomingClass))
    , m_open(std::move(onOpen))
    , m_column(new QVBoxLayout(this))
{
    // The members are initialized in their declared order, so m_data is filled before the rows
    // below read it; the constructor's own `data` has been moved from and must not be used here.
    style::makeCard(this);
    m_column->setContentsMargins(12, 12, 12, 12);
    m_column->setSpacing(6);

    const QString title = upcomingClassTitle(m_data);
    m_title = new ElidedLabel(title, 15, style::kInk, 1, this);
    m_title->setObjectName(QStringLiteral("classTitle"));
    m_title->setToolTip(style::plainToolTip(title));
    m_time = cardLabel(upcomingClassTimeRange(m_data), 12, style::kInkMuted, this);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(8);
    // The stretch of 1 gives the title the spare width, and the time keeps its natural width
    // beside it; a long title is cut short, with the full text in its tool tip.
    top->addWidget(m_title, 1);
    top->addWidget(m_time);
    if (showsEditIcon(m_key, m_isTeacher)) {
        m_edit = new QToolButton(this);
        m_edit->setObjectName(QStringLiteral("editClass"));
        m_edit->setIcon(QIcon(QStringLiteral(":/icons/edit.svg")));
        m_edit->setIconSize(QSize(16, 16));
        m_edit->setFixedSize(16, 16);
        m_edit->setAutoRaise(true);
        m_edit->setCursor(Qt::PointingHandCursor);
        m_edit->setToolTip(QStringLiteral("Edit class"));
        m_edit->setAccessibleName(QStringLiteral("Edit class"));
        top->addWidget(m_edit, 0, Qt::AlignTop);
        // The class and callback are read from the members at the click. With the card as context
        // object, the connection ends when the card is destroyed.
        connect(m_edit, &QToolButton::clicked, this,
                [this] { openScheduleLiveClassToEdit(this, m_data, m_getUpcomingClass); });
    }
    m_column->addLayout(top);

    m_mentor = cardLabel(m_data.mentorName, 12, style::kInk, this);
    m_date = cardLabel(formatDate(m_data.scheduledDate), 12, style::kInk, this);
    auto* second = new QHBoxLayout;
    second->setContentsMargins(0, 0, 0, 0);
    second->addWidget(m_mentor, 1);
    second->addWidget(m_date);
    m_column->addLayout(second);

    m_classLevel = cardLabel(m_data.classLevel, 12, style::kInkMuted, this);
    m_column->addWidget(m_classLevel);
}

// Left to the subclasses to call, because the button belongs after their own rows and the base
// constructor cannot know when those are complete. When the category and role allow no button,
// m_status stays null and nothing is added.
void UpcomingClassCardBase::addStatusButton(QVBoxLayout* column, int fixedHeight)
{
    if (!showsStatusButton(m_key, m_isTeacher))
        return;
    m_status = new JoinClassBtn(
        m_data.classStatus, m_isTeacher,
        [this] {
            // A copy: the move may end this card's page.
            const UpcomingClass data = m_data;
            // An empty std::function throws when called, so a list made without an open action
            // ignores the click.
            if (m_open)
                m_open(this, data);
        },
        this);
    if (fixedHeight > 0)
        m_status->setFixedHeight(fixedHeight);
    column->addWidget(m_status);
}

ScheduleClassList::ScheduleClassList(QString key, std::function<void()> getUpcomingClass,
                                     OpenClass onOpen, QWidget* parent)
    : QWidget(parent)
    , m_key(std::move(key))
    , m_getUpcomingClass(std::move(getUpcomingClass))
    , m_open(std::move(onOpen))
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);
}

// Safe to call with every answer: unchanged classes leave the existing cards, and pointers to
// them, in place. The list must already sit under its parent, because the role is looked up from
// this widget.
void ScheduleClassList::setWeeklyData(const UpcomingLectureCardModel& weeklyData)
{
    m_upcomingData = chooseUpcomingList(m_key, weeklyData);
    // The role is read on every answer, from the root store above.
    const bool teacher = isTeacherLogin(this);
    json::Json classes = json::recordList(m_upcomingData);
    // m_builtFrom is empty before the first call, so that call always rebuilds, even for an empty
    // list, which is how "No items" first appears. Later, a change of role alone is enough, since
    // it decides which buttons the cards get.
    if (m_builtFrom && *m_builtFrom == classes && m_builtForTeacher == teacher)
        return;
    m_builtFrom = std::move(classes);
    m_builtForTeacher = teacher;
    rebuild();
}

// The cast skips the "No items" label, so an empty category gives an empty list.
QList<UpcomingClassCardBase*> ScheduleClassList::cards() const
{
    QList<UpcomingClassCardBase*> out;
    for (int i = 0; i < m_layout->count(); ++i)
        if (auto* card = qobject_cast<UpcomingClassCardBase*>(m_layout->itemAt(i)->widget()))
            out << card;
    return out;
}

void ScheduleClassList::rebuild()
{
    // takeAt hands over the layout item but not its widget, so both are deleted. This happens at
    // once: pointers from cards() or noItemsLabel() do not survive a rebuild.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The old label was deleted in the loop above; without this reset noItemsLabel() would return
    // a dangling pointer when there are classes to show.
    m_noItems = nullptr;
    if (m_upcomingData.empty()) {
        m_noItems = cardLabel(QStringLiteral("No items"), 13, style::kInkMuted, this);
        m_noItems->setAlignment(Qt::AlignCenter);
        m_layout->addWidget(m_noItems);
        return;
    }
    for (const UpcomingClass& data : m_upcomingData) {
        UpcomingClassCardBase* card = makeCard(data, m_builtForTeacher, m_getUpcomingClass);
        // makeCard creates the card without a parent, and here the list becomes its owner.
        card->setParent(this);
        m_layout->addWidget(card);
    }
}

} // namespace ulvo
