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

UploadLiveclassFileAppState uploadLiveclassFileStateReducer(UploadLiveclassFileAppState state,
                                                            const Action& action)
{
    if (const auto* a = action.action_cast<liveclassupload::UpdateLiveClassPickedFiles>())
        return UploadLiveclassFileAppState{std::move(state.pickedFilesName), a->value, false};
    if (const auto* a = action.action_cast<liveclassupload::UpdateLiveClassPickedFilesName>())
        return UploadLiveclassFileAppState{a->value, std::move(state.pickedFiles), false};
    return state;
}

} // namespace ulvo
