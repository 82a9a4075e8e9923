#pragma once

#include "apiservices/models/cards/upcoming_lecture_card_model.h"
#include "apiservices/models/mycourses/all_lectures_for_course_response_model.h"

#include <QFrame>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace ulvo {

class ElidedLabel;
class JoinClassBtn;

using UpcomingClass = AllLecturesForCourseResponseModelData;

// What a card's status button does, given by the page that shows the list: with the card and a
// copy of its class (the move may end the card's page).
using OpenClass = std::function<void(const QWidget* context, const UpcomingClass& data)>;

// The scheduling form as a dialog: filled from a class to edit it, or empty for a new one.
// `onDone` runs when the form reports the class accepted.
void openScheduleLiveClassToEdit(const QWidget* context, const UpcomingClass& data,
                                 std::function<void()> onDone);
void openScheduleLiveClassToCreate(const QWidget* context, std::function<void()> onDone);

// Which class list of an answer a category shows: any key but the first three takes the
// completed list.
const std::vector<UpcomingClass>& chooseUpcomingList(const QString& key,
                                                     const UpcomingLectureCardModel& lists);

// Who gets which controls: everyone the status button in "Ongoing" and "Completed"; a teacher
// also in "Today" and "Week", with the edit icon there.
bool showsStatusButton(const QString& key, bool isTeacher);
bool showsEditIcon(const QString& key, bool isTeacher);

// The card title: the topic with only its first letter in upper case, "General" without one.
QString upcomingClassTitle(const UpcomingClass& data);
// "hh:mm a - hh:mm a"; a time of another form shows as it came.
QString upcomingClassTimeRange(const UpcomingClass& data);

// What both class cards show first: title and time range (and the edit icon), mentor and day,
// class level; then the status button where the category and role have one.
class UpcomingClassCardBase : public QFrame {
    Q_OBJECT
public:
    const UpcomingClass& data() const { return m_data; }
    ElidedLabel* titleLabel() const { return m_title; }
    QLabel* timeLabel() const { return m_time; }
    QLabel* mentorLabel() const { return m_mentor; }
    QLabel* dateLabel() const { return m_date; }
    QLabel* classLevelLabel() const { return m_classLevel; }
    QToolButton* editButton() const { return m_edit; }      // null without the edit icon
    JoinClassBtn* statusButton() const { return m_status; } // null without the button

protected:
    UpcomingClassCardBase(const QString& key, UpcomingClass data, bool isTeacher,
                          std::function<void()> getUpcomingClass, OpenClass onOpen,
                          QWidget* parent);

    // Adds the status button (when the card has one) at the end of the column.
    void addStatusButton(QVBoxLayout* column, int fixedHeight = 0);
    QVBoxLayout* column() const { return m_column; }
    bool isTeacher() const { return m_isTeacher; }

private:
    QString m_key;
    UpcomingClass m_data;
    bool m_isTeacher;
    std::function<void()> m_getUpcomingClass;
    OpenClass m_open;
    QVBoxLayout* m_column;
    ElidedLabel* m_title;
    QLabel* m_time;
    QLabel* m_mentor;
    QLabel* m_date;
    QLabel* m_classLevel;
    QToolButton* m_edit = nullptr;
    JoinClassBtn* m_status = nullptr;
};

// The card list of one category: "No items" for an empty list, else one card per class in
// order. It chooses its list again whenever it is given the lists, and builds its cards again
// only when the classes or the viewer's role differ from those it shows; it does not scroll.
class ScheduleClassList : public QWidget {
    Q_OBJECT
public:
    QString key() const { return m_key; }
    const std::vector<UpcomingClass>& upcomingData() const { return m_upcomingData; }
    void setWeeklyData(const UpcomingLectureCardModel& weeklyData);

    QLabel* noItemsLabel() const { return m_noItems; } // null unless the list is empty
    QList<UpcomingClassCardBase*> cards() const;

protected:
    // `parent` places the list under the root store, which tells the viewer's role.
    ScheduleClassList(QString key, std::function<void()> getUpcomingClass, OpenClass onOpen,
                      QWidget* parent);

    virtual UpcomingClassCardBase* makeCard(const UpcomingClass& data, bool isTeacher,
                                            const std::function<void()>& getUpcomingClass) = 0;
    const OpenClass& openClass() const { return m_open; }
    void rebuild();

private:
    QString m_key;
    std::function<void()> m_getUpcomingClass;
    OpenClass m_open;
    std::vector<UpcomingClass> m_upcomingData;
    QVBoxLayout* m_layout;
    QLabel* m_noItems = nullptr;
    // What the cards shown were built from: every panel gets each answer of the upcoming
    // lists, mostly the same classes again.
    std::optional<json::Json> m_builtFrom;
    bool m_builtForTeacher = false;
};

} // namespace ulvo
