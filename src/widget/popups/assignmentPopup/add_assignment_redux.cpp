/*
 * Applies the assignment dialog's state changes and turns that state into a request to send. The
 * reducer copies the state and offers the action to two helpers in turn, one for texts, errors and
 * progress, one for the file lists. buildAssignmentRequest() only reads the state: it returns
 * actions for the caller to dispatch and, when the checks pass, the form to upload. A failed check
 * therefore reaches the state only once the caller has dispatched the returned actions through the
 * reducer.
 */
#include "widget/popups/assignmentPopup/add_assignment_redux.h"

#include "apiservices/models/json_read.h"
#include "base/text_form.h"
#include "data/hardcoded/topic_list.h"
#include "widget/popups/form_state_redux.h"

namespace ulvo {

namespace aa = addassignment;
using AssignmentState = AddAssignmentAppState;

QString AddAssignmentAppState::toString() const
{
    const QStringList picked = formstate::namesOf(pickedFiles);
    const QStringList deleted = formstate::textsOf(deletedFileId);
    return text::form("AddAssignmentAppState",
                      {{"assignmentId", text::of(assignmentId)},
                       {"isEditScreen", text::of(isEditScreen)},
                       {"selectedSubject", selectedSubject},
                       {"selectedSubjectError", selectedSubjectError},
                       {"selectedTopic", selectedTopic},
                       {"selectedTopicError", selectedTopicError},
                       {"description", description},
                       {"descriptionError", descriptionError},
                       {"previousFiles", text::ofRecords(previousFiles, "LiveClassRoomFile")},
                       {"fileError", text::of(fileError)},
                       {"deletedFileId", text::of(deleted)},
                       {"pickedFilesName", text::of(pickedFilesName)},
                       {"pickedFiles", text::of(picked)},
                       {"isAssignmentLoading", text::of(isAssignmentLoading)},
                       {"uploadProgress", text::of(uploadProgress)}});
}

namespace {

// Returns true when the action was one of its own, even if the value stays the same; false sends
// the reducer on to reduceFiles().
bool reduceAssignmentFields(AssignmentState& n, const Action& action)
{
    if (const auto* a = action.action_cast<aa::UpdateSelectedSubject>()) {
        n.selectedSubject = a->value;
        // A new choice drops the old message without checking the value; the checks run again only
        // when a request is built.
        n.selectedSubjectError.clear();
    } else if (action.is<aa::UpdateSelectedSubjectError>()) {
        n.selectedSubjectError = aa::kSubjectMessage;
    } else if (const auto* a = action.action_cast<aa::UpdateSelectedTopic>()) {
        n.selectedTopic = a->value;
        n.selectedTopicError.clear();
    } else if (action.is<aa::UpdateSelectedTopicError>()) {
        n.selectedTopicError = aa::kTopicMessage;
    } else if (const auto* a = action.action_cast<aa::UpdateDescription>()) {
        n.description = a->value;
        n.descriptionError.clear();
    } else if (action.is<aa::UpdateDescriptionError>()) {
        n.descriptionError = aa::kDescriptionMessage;
    } else if (const auto* a = action.action_cast<aa::UpdateFileError>()) {
        n.fileError = a->value;
    } else if (const auto* a = action.action_cast<aa::UpdateIsAssignmentLoading>()) {
        n.isAssignmentLoading = a->value;
    } else if (const auto* a = action.action_cast<formstate::UpdateUploadProgress>()) {
        n.uploadProgress = a->value;
    } else {
        return false;
    }
    return true;
}

bool reduceFiles(AssignmentState& n, const Action& action)
{
    if (const auto* a = action.action_cast<aa::UpdatePickedFiles>()) {
        // The files and their names arrive in two separate actions, so whoever dispatches one must
        // dispatch the other too, or the lists fall out of step.
        n.pickedFiles = a->value;
    } else if (const auto* a = action.action_cast<aa::UpdatePickedFilesName>()) {
        n.pickedFilesName = a->value;
    } else if (const auto* a = action.action_cast<aa::RemoveFileAction>()) {
        formstate::removePicked(n.pickedFilesName, n.pickedFiles, a->value);
    } else if (const auto* a = action.action_cast<aa::RemovePreviousAssignmentFile>()) {
        // Both lists are handed over because both matter to an update: its file check reads
        // previousFiles, and its form sends deletedFileId.
        formstate::removeStored(n.previousFiles, n.deletedFileId, a->value);
    } else {
        return false;
    }
    return true;
}

// The subject, topic and description checks, in this order; the first that fails.
std::optional<Action> firstFailedField(const AssignmentState& s)
{
    // One message is produced per attempt: with subject and topic both empty, the subject error
    // comes back and the topic waits for the next try.
    if (s.selectedSubject.isEmpty())
        return aa::UpdateSelectedSubjectError{aa::kSubjectMessage};
    if (s.selectedTopic.isEmpty())
        return aa::UpdateSelectedTopicError{aa::kTopicMessage};
    if (s.description.isEmpty()) // blanks are a description too
        return aa::UpdateDescriptionError{aa::kDescriptionMessage};
    return std::nullopt;
}

// Stays empty unless both labels are found; lookUp() reports a failure without filling either
// part.
struct Ids {
    QString subject;
    QString topic;
};

// The ids of the chosen labels; the field's message when its label is in no list (an edited
// assignment's topic may be a name the fixed list does not hold).
std::optional<Action> lookUp(const AssignmentState& s, Ids& ids)
{
    const ChapterTopicModel* subject = findByLabel(subjectList(), s.selectedSubject);
    if (!subject)
        return aa::UpdateSelectedSubjectError{aa::kSubjectMessage};
    const ChapterTopicModel* topic = findByLabel(topicList(), s.selectedTopic);
    if (!topic)
        return aa::UpdateSelectedTopicError{aa::kTopicMessage};
    ids = {subject->value, topic->value};
    return std::nullopt;
}

} // namespace

AddAssignmentAppState addAssignmentStateReducer(const AddAssignmentAppState& state,
                                                const Action& action)
{
    // The helpers change this copy in place; an action that neither of them knows returns the
    // incoming state instead.
    auto next = state;
    if (reduceAssignmentFields(next, action) || reduceFiles(next, action))
        return next;
    return state;
}

// An early return leaves the upload empty, which tells the caller to dispatch the actions and
// stop. The two kinds check in a different order: with a listed subject, an unlisted topic and no
// files at all, a create reports the topic, an update the missing file.
aa::AssignmentRequest aa::buildAssignmentRequest(const AddAssignmentAppState& s, RequestKind kind)
{
    AssignmentRequest out;
    const bool update = kind == RequestKind::Update;
    if (auto failed = firstFailedField(s)) {
        out.actions.push_back(std::move(*failed));
        return out;
    }
    Ids ids;
    if (!update) {
        // Clearing comes before the lookup, so a create with files and an unlisted topic returns
        // two actions: the file error off, then the topic message.
        if (!s.pickedFiles.empty())
            out.actions.push_back(UpdateFileError{false});
        if (auto failed = lookUp(s, ids)) {
            out.actions.push_back(std::move(*failed));
            return out;
        }
        if (s.pickedFiles.empty()) {
            out.actions.push_back(UpdateFileError{true});
            return out;
        }
    } else {
        // An update needs one new file or one stored file that was kept.
        if (s.pickedFilesName.isEmpty() && s.previousFiles.empty()) {
            out.actions.push_back(UpdateFileError{true});
            return out;
        }
        if (auto failed = lookUp(s, ids)) {
            out.actions.push_back(std::move(*failed));
            return out;
        }
    }

    MultipartUpload upload;
    auto& f = upload.fields;
    if (update) {
        upload.path = QStringLiteral("/assignment/update-assignments");
        f.emplace_back(QStringLiteral("assignmentId"), QString::number(s.assignmentId));
    } else {
        upload.path = QStringLiteral("/assignment/upload-assignments");
    }
    // Each choice is built from the id that lookUp() found and the label in the state, so both ids
    // must be filled by now.
    f.emplace_back(QStringLiteral("subject"), choiceJson(ids.subject, s.selectedSubject));
    f.emplace_back(QStringLiteral("topic"), choiceJson(ids.topic, s.selectedTopic));
    f.emplace_back(QStringLiteral("description"), s.description);
    // The field is left out when nothing was removed; removing ids 7 and then 9 gives the text
    // [7,9].
    if (update && !s.deletedFileId.empty()) {
        json::Json removed = json::Json::array();
        for (const std::int64_t id : s.deletedFileId)
            removed.push_back(id);
        f.emplace_back(QStringLiteral("deletedFileIds"), QString::fromStdString(removed.dump()));
    }
    // Stored files stay where they are: only the new picks travel.
    upload.files = s.pickedFiles;
    out.upload = std::move(upload);
    return out;
}

} // namespace ulvo
