#pragma once

#include "base/ui/base.h"
#include "widget/popups/assignmentPopup/add_assignment_redux.h"

#include <QString>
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
class PreviousFileList;
class ProgressButton;
class TextFieldWithoutSuffix;

using AddAssignmentStore = Store<AddAssignmentAppState>;

// The dialog that creates an assignment ("Send") or edits one ("Update Assignment"), under a
// local store of its own. The caller shows it as a dialog:
//
//   Navigator::of(this)->showDialog(AddAssignment::getScreen(0, false, "", "", "", {},
//                                                            [] {}, [this] { reload(); }));
class AddAssignment : public StoreScreen<AddAssignmentAppState> {
    Q_OBJECT
public:
    // The dialog for a new assignment (id 0, not editing, empty texts, no files) or for editing
    // one. `onUpdated` runs after a successful edit, `onCreated` after a successful creation.
    static QWidget* getScreen(std::int64_t assignmentId, bool isEditScreen, QString selectedSubject,
                              QString selectedTopic, QString description,
                              std::vector<LiveClassRoomFile> previousFiles,
                              std::function<void()> onUpdated, std::function<void()> onCreated);

    AddAssignment(const AddAssignmentAppState& initial, std::function<void()> onUpdated,
                  std::function<void()> onCreated, QWidget* parent = nullptr);

    const std::function<void()>& onUpdated() const { return m_onUpdated; }
    const std::function<void()>& onCreated() const { return m_onCreated; }

    QLabel* titleLabel() const { return m_title; }
    QToolButton* closeButton() const { return m_close; }
    QScrollArea* content() const { return m_scroll; }
    Dropdown* subjectField() const { return m_subject; }
    Dropdown* topicField() const { return m_topic; }
    TextFieldWithoutSuffix* descriptionField() const { return m_description; }
    PickedFile* pickedFiles() const { return m_picked; }
    // "Please select file" while the file error is set, an empty line otherwise.
    QLabel* fileErrorLabel() const { return m_fileError; }
    PreviousFileList* previousFileList() const { return m_previous; }
    ProgressButton* mainButton() const { return m_button; }

protected:
    void attach(const std::shared_ptr<AddAssignmentStore>& store) override;

private:
    void dispatch(const Action& action);
    void render(const AddAssignmentAppState& state);

    std::function<void()> m_onUpdated;
    std::function<void()> m_onCreated;
    bool m_isEditScreen;
    RecList<LiveClassRoomFile> m_shownPrevious;

    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    QScrollArea* m_scroll = nullptr;
    Dropdown* m_subject = nullptr;
    Dropdown* m_topic = nullptr;
    TextFieldWithoutSuffix* m_description = nullptr;
    PickedFile* m_picked = nullptr;
    QLabel* m_fileError = nullptr;
    PreviousFileList* m_previous = nullptr;
    ProgressButton* m_button = nullptr;
};

} // namespace ulvo
