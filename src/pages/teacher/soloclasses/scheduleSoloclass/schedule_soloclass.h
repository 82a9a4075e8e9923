#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "pages/teacher/soloclasses/scheduleSoloclass/schedule_soloclass_redux.h"
#include "widget/inputField/previous_file_list.h"
#include "widget/popups/class_form_fields.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QScrollArea;
class QToolButton;

namespace ulvo {

class Dropdown;
class PickedFile;
class ProgressButton;
class TextFieldDefault;
class TextFieldWithoutSuffix;

using ScheduleSoloclassStore = Store<ScheduleSoloclassAppState>;

// The dialog "Solo record" that creates a solo class room, under a local store of its own. It
// loads the next lecture number and the topic catalogue once, when it opens. The caller shows
// it as a dismissible dialog:
//
//   Navigator::of(this)->showDialog(ScheduleSoloClass::getScreen({}));
class ScheduleSoloClass : public StoreScreen<ScheduleSoloclassAppState> {
    Q_OBJECT
public:
    // The empty form with the given earlier files, under a new store.
    static QWidget* getScreen(std::vector<LiveClassRoomFile> previousFiles);

    explicit ScheduleSoloClass(const ScheduleSoloclassAppState& initial, QWidget* parent = nullptr);

    void uploadFile();
    // "Start": checks the form and creates the room.
    void createSoloClass();
    // Pushes the room page of the new room in its frame over the top route of the navigator
    // (the dialog stays beneath it); nothing once that navigator is gone.
    static void navigateToSolo(const QPointer<Navigator>& navigator,
                               const QString& soloClassRoomId);
    // "Start" while a request runs: nothing.
    void defaultLoaderFunction() {}

    // The form's own loads: only the latest of each kind may land.
    LoadGeneration& lectureNumberLoads() { return m_lectureNumberLoads; }
    LoadGeneration& topicLoads() { return m_topicLoads; }

    QLabel* titleLabel() const { return m_title; }
    QToolButton* closeButton() const { return m_close; }
    QScrollArea* content() const { return m_scroll; }
    Dropdown* subjectField() const { return m_subject; }
    Dropdown* topicField() const { return m_topic; }
    TextFieldDefault* lectureField() const { return m_form.lecture; }
    TextFieldWithoutSuffix* agendaField() const { return m_form.agenda; }
    TextFieldWithoutSuffix* descriptionField() const { return m_form.description; }
    PickedFile* pickedFiles() const { return m_form.picked; }
    // One row per kept earlier file, in order.
    int previousFileCount() const { return m_form.previous->rowCount(); }
    QString previousFileName(int row) const { return m_form.previous->name(row); }
    QToolButton* previousFileRemove(int row) const { return m_form.previous->removeButton(row); }
    ProgressButton* startButton() const { return m_button; }

protected:
    void attach(const std::shared_ptr<ScheduleSoloclassStore>& store) override;

private:
    void dispatch(const Action& action);
    void render(const ScheduleSoloclassAppState& state);

    LoadGeneration m_lectureNumberLoads;
    LoadGeneration m_topicLoads;
    RecList<LiveClassRoomFile> m_shownPrevious;
    RecList<ChapterTopicModel> m_shownTopics;

    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    QScrollArea* m_scroll = nullptr;
    Dropdown* m_subject = nullptr;
    Dropdown* m_topic = nullptr;
    ClassFormFields m_form;
    ProgressButton* m_button = nullptr;
};

} // namespace ulvo
