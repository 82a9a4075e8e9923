#pragma once

#include "apiservices/models/mycourses/live_class_room_file.h"
#include "apiservices/multipart_upload.h"
#include "base/action.h"
#include "base/record_identity.h"
#include "platform/picked_file.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace ulvo {

// The local state of the assignment dialog. The subject and topic hold the chosen labels; their
// ids are looked up only when a request is built.
struct AddAssignmentAppState {
    std::int64_t assignmentId = 0; // 0 when creating
    bool isEditScreen = false;
    QString selectedSubject;
    QString selectedSubjectError;
    QString selectedTopic;
    QString selectedTopicError;
    QString description;
    QString descriptionError;
    RecList<LiveClassRoomFile> previousFiles; // the assignment's stored files still kept
    bool fileError = false;                   // shows "Please select file"
    std::vector<std::int64_t> deletedFileId;  // in order of removal
    QStringList pickedFilesName;
    std::vector<PlatformFile> pickedFiles; // the same files as pickedFilesName, in order
    bool isAssignmentLoading = false;
    int uploadProgress = 0; // the share of the upload sent, in whole percent, while loading

    bool operator==(const AddAssignmentAppState&) const = default;
    QString toString() const;
};

// The dialog's own actions (the AddAssignmentAction family); other forms have actions of the
// same names in their own namespaces. The dialog's thunks live here too (add_assignment_thunks).
namespace addassignment {

struct UpdateSelectedSubject {
    QString value;
};
// Sets the field's fixed message, whatever text it carries.
struct UpdateSelectedSubjectError {
    QString value;
};
struct UpdateSelectedTopic {
    QString value;
};
struct UpdateSelectedTopicError {
    QString value;
};
struct UpdateDescription {
    QString value;
};
struct UpdateDescriptionError {
    QString value;
};
struct UpdateFileError {
    bool value;
};
struct UpdateIsAssignmentLoading {
    bool value;
};
struct UpdatePickedFiles {
    std::vector<PlatformFile> value;
};
struct UpdatePickedFilesName {
    QStringList value;
};
// Drops every picked file of that name.
struct RemoveFileAction {
    QString value;
};
// Drops a stored file of the assignment by its id and remembers the id for the update.
struct RemovePreviousAssignmentFile {
    std::int64_t value;
};

inline const QString kSubjectMessage = QStringLiteral("Please select a subject");
inline const QString kTopicMessage = QStringLiteral("Please select a topic");
inline const QString kDescriptionMessage = QStringLiteral("Please enter an description");

enum class RequestKind { Create, Update };

// A create or an update as the dialog sends it. `actions` are dispatched first, in order: the
// message of the first check that failed (then `upload` is empty), or the file error cleared.
struct AssignmentRequest {
    std::vector<Action> actions;
    std::optional<MultipartUpload> upload; // without its Authorization value
};

// The checks in the dialog's order, the ids looked up by label, and the form: "assignmentId"
// (update), "subject", "topic", "description", "deletedFileIds" (update, after a removal), then
// the newly picked files.
AssignmentRequest buildAssignmentRequest(const AddAssignmentAppState& state, RequestKind kind);

} // namespace addassignment

AddAssignmentAppState addAssignmentStateReducer(const AddAssignmentAppState& state,
                                                const Action& action);

} // namespace ulvo
