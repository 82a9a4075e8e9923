#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "widget/inputField/previous_file_list.h"
#include "widget/popups/class_form_fields.h"
#include "widget/popups/scheduleLiveclass/schedule_liveclass_redux.h"

#include <QDate>
#include <QTime>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QScrollArea;
class QToolButton;

namespace ulvo {

class Dropdown;
class PickedFile;
class ProgressButton;
class TextFieldDefault;
class TextFieldSuffix;
class TextFieldWithoutSuffix;

using ScheduleLiveclassStore = Store<ScheduleLiveclassAppState>;

// The dialog that schedules a live class ("Schedule Class") or changes a scheduled one ("Update
// Schedule Class"), under a local store of its own. The caller shows it as a dialog:
//
//   Navigator::of(this)->showDialog(ScheduleLiveClass::getScreen({}, [] { refreshUpcoming(); }));
class ScheduleLiveClass : public StoreScreen<ScheduleLiveclassAppState> {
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
    // The main button while a request runs: nothing.
    void defaultLoaderFunction() {}

    // The form's own loads: only the latest lecture number and chapter topics may land.
    LoadGeneration& lectureNumberLoads() { return m_lectureNumberLoads; }
    LoadGeneration& topicLoads() { return m_topicLoads; }

    QDate openedOn() const { return m_openedOn; }
    QTime openedAt() const { return m_openedAt; }

    QLabel* titleLabel() const { return m_title; }
    QToolButton* closeButton() const { return m_close; }
    QScrollArea* content() const { return m_scroll; }
    Dropdown* subjectField() const { return m_subject; }
    TextFieldSuffix* dateField() const { return m_date; }
    TextFieldSuffix* startTimeField() const { return m_startTime; }
    TextFieldSuffix* endTimeField() const { return m_endTime; }
    Dropdown* classLevelField() const { return m_classLevel; }
    QWidget* physicsFields() const { return m_physics; }
    Dropdown* chapterField() const { return m_chapter; }
    Dropdown* topicField() const { return m_topic; }
    Dropdown* courseTypeField() const { return m_courseType; }
    TextFieldDefault* lectureField() const { return m_form.lecture; }
    TextFieldWithoutSuffix* agendaField() const { return m_form.agenda; }
    TextFieldWithoutSuffix* descriptionField() const { return m_form.description; }
    PickedFile* pickedFiles() const { return m_form.picked; }
    // One row per kept existing file, in order.
    int previousFileCount() const { return m_form.previous->rowCount(); }
    QString previousFileName(int row) const { return m_form.previous->name(row); }
    QToolButton* previousFileRemove(int row) const { return m_form.previous->removeButton(row); }
    ProgressButton* mainButton() const { return m_button; }

protected:
    void attach(const std::shared_ptr<ScheduleLiveclassStore>& store) override;

private:
    void dispatch(const Action& action);
    void render(const ScheduleLiveclassAppState& state);

    std::function<void()> m_onDone;
    bool m_isEditScreen;
    QDate m_openedOn;
    QTime m_openedAt;
    LoadGeneration m_lectureNumberLoads;
    LoadGeneration m_topicLoads;
    RecList<LiveClassRoomFile> m_shownPrevious;

    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    QScrollArea* m_scroll = nullptr;
    Dropdown* m_subject = nullptr;
    TextFieldSuffix* m_date = nullptr;
    TextFieldSuffix* m_startTime = nullptr;
    TextFieldSuffix* m_endTime = nullptr;
    Dropdown* m_classLevel = nullptr;
    QWidget* m_physics = nullptr;
    Dropdown* m_chapter = nullptr;
    Dropdown* m_topic = nullptr;
    Dropdown* m_courseType = nullptr;
    ClassFormFields m_form;
    ProgressButton* m_button = nullptr;
};

} // namespace ulvo
