#pragma once

#include "widget/popups/class_schedule_form.h"
#include "widget/popups/scheduleLiveclass/schedule_liveclass_redux.h"

#include <QDate>
#include <QTime>

#include <cstdint>
#include <functional>
#include <vector>

namespace ulvo {

class TextFieldSuffix;

using ScheduleLiveclassStore = Store<ScheduleLiveclassAppState>;

// The dialog that schedules a live class ("Schedule Class") or changes a scheduled one ("Update
// Schedule Class"), under a local store of its own. The caller shows it as a dialog:
//
//   Navigator::of(this)->showDialog(ScheduleLiveClass::getScreen({}, [] { refreshUpcoming(); }));
class ScheduleLiveClass : public ClassScheduleForm<ScheduleLiveclassAppState> {
    Q_OBJECT
public:
    // What the form opens with; the defaults are a new class.
    struct FormValues {
        std::int64_t classroomId = 0;
        bool isEditScreen = false;
        QString selectedSubject;
        QString selectedDate;
        QString selectedStartTime;
        QString selectedEndTime;
        QString selectedChapter;
        QString selectedTopic;
        QString selectedClassLevel;
        QString selectedCourseType;
        QString lectureNo;
        QString agenda;
        QString description;
        bool isStudentMuted = false;
        std::vector<LiveClassRoomFile> previousFiles;
    };

    // The form with the given values under a new store. `onDone` runs once the backend has
    // accepted the class.
    static QWidget* getScreen(FormValues values, std::function<void()> onDone);

    ScheduleLiveClass(const ScheduleLiveclassAppState& initial, std::function<void()> onDone,
                      QWidget* parent = nullptr);

    // The pickers, on the day and the time at which the form was built.
    void selectDate();
    void selectStartTime();
    void selectEndTime();
    void uploadFile();
    // Schedules the class ("Schedule Class"); the name is older than the form.
    void createAssignment();
    // Sends the changed class ("Update Schedule Class").
    void updateAssignment();

    QDate openedOn() const { return m_openedOn; }
    QTime openedAt() const { return m_openedAt; }

    // The day and the times show what the form holds as it writes a pick (a record's
    // "2024-05-06T00:00:00.000Z" as "2024-05-06", its "10:00:00" as "10:00"); what is sent is
    // what the form holds.
    TextFieldSuffix* dateField() const { return m_date; }
    TextFieldSuffix* startTimeField() const { return m_startTime; }
    TextFieldSuffix* endTimeField() const { return m_endTime; }
    Dropdown* classLevelField() const { return m_classLevel; }
    QWidget* physicsFields() const { return m_physics; }
    Dropdown* chapterField() const { return m_chapter; }
    Dropdown* topicField() const { return m_topic; }
    Dropdown* courseTypeField() const { return m_courseType; }
    ProgressButton* mainButton() const { return formButton(); }

private:
    void render(const ScheduleLiveclassAppState& state) override;

    std::function<void()> m_onDone;
    bool m_isEditScreen;
    QDate m_openedOn;
    QTime m_openedAt;

    TextFieldSuffix* m_date = nullptr;
    TextFieldSuffix* m_startTime = nullptr;
    TextFieldSuffix* m_endTime = nullptr;
    Dropdown* m_classLevel = nullptr;
    QWidget* m_physics = nullptr;
    Dropdown* m_chapter = nullptr;
    Dropdown* m_topic = nullptr;
    Dropdown* m_courseType = nullptr;
};

} // namespace ulvo
