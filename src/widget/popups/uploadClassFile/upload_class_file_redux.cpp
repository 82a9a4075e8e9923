/*
 * Turns one upload state into the next and prints it for logs. An action goes in with the current
 * state and a changed copy comes out; an action it does not know gives back the state as it was.
 * Names and files arrive in two separate actions, so after a pick the two lists match only once
 * both have been dispatched.
 */
#include "widget/popups/uploadClassFile/upload_class_file_redux.h"

#include "base/text_form.h"
#include "widget/popups/form_state_redux.h"

namespace ulvo {

namespace uc = uploadclassfile;

QString UploadClassFileAppState::toString() const
{
    const QStringList picked = formstate::namesOf(pickedFiles);
    return text::form("UploadClassFileAppState", {{"classtype", classtype},
                                                  {"classroomId", classroomId},
                                                  {"pickedFilesName", text::of(pickedFilesName)},
                                                  {"pickedFiles", text::of(picked)},
                                                  {"isLoading", text::of(isLoading)},
                                                  {"uploadProgress", text::of(uploadProgress)}});
}

UploadClassFileAppState uploadClassFileStateReducer(const UploadClassFileAppState& state,
                                                    const Action& action)
{
    auto next = state;
    if (const auto* a = action.action_cast<uc::UpdateLiveClassPickedFiles>()) {
        next.pickedFiles = a->value;
    } else if (const auto* a = action.action_cast<uc::UpdateLiveClassPickedFilesName>()) {
        next.pickedFilesName = a->value;
    } else if (const auto* a = action.action_cast<uc::RemoveLiveClassFile>()) {
        // Both lists of the copy go in together, so a removal changes names and files in one step
        // and no state in between has lost only one of them.
        formstate::removePicked(next.pickedFilesName, next.pickedFiles, a->value);
    } else if (const auto* a = action.action_cast<uc::UpdateIsLoading>()) {
        next.isLoading = a->value;
    } else if (const auto* a = action.action_cast<formstate::UpdateUploadProgress>()) {
        next.uploadProgress = a->value;
    } else {
        return state;
    }
    return next;
}

} // namespace ulvo
