/*
 * Prints the upload slice of a running class and applies the two pick actions to it. The reducer
 * changes the state in place, so an action it does not know leaves it untouched. Each action sets
 * only its own half, the files or the name, and both reset isPopupOpen.
 */
#include "widget/popups/uploadLiveclassFile/upload_liveclass_file_redux.h"

#include "base/text_form.h"

#include <utility>

namespace ulvo {

QString UploadLiveclassFileAppState::toString() const
{
    QStringList files;
    for (const auto& f : pickedFiles)
        files << f.name;
    return text::form("UploadLiveclassFileAppState", {{"pickedFilesName", pickedFilesName},
                                                      {"pickedFiles", text::of(files)},
                                                      {"isPopupOpen", text::of(isPopupOpen)}});
}

void uploadLiveclassFileStateReducer(UploadLiveclassFileAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<liveclassupload::UpdateLiveClassPickedFiles>()) {
        state.pickedFiles = a->value;
        state.isPopupOpen = false;
    } else if (const auto* a =
                   action.action_cast<liveclassupload::UpdateLiveClassPickedFilesName>()) {
        state.pickedFilesName = a->value;
        state.isPopupOpen = false;
    }
}

} // namespace ulvo
