#include "widget/popups/uploadClassFile/upload_class_file_redux.h"

#include "base/text_form.h"

#include <algorithm>

namespace ulvo {

namespace uc = uploadclassfile;

QString UploadClassFileAppState::toString() const
{
    QStringList picked;
    for (const PlatformFile& f : pickedFiles)
        picked << f.name;
    return text::form("UploadClassFileAppState", {{"classtype", classtype},
                                                  {"classroomId", classroomId},
                                                  {"pickedFilesName", text::of(pickedFilesName)},
                                                  {"pickedFiles", text::of(picked)},
                                                  {"isLoading", text::of(isLoading)}});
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
        next.pickedFilesName.removeAll(a->value);
        std::erase_if(next.pickedFiles, [&](const PlatformFile& f) { return f.name == a->value; });
    } else if (const auto* a = action.action_cast<uc::UpdateIsLoading>()) {
        next.isLoading = a->value;
    } else {
        return state;
    }
    return next;
}

} // namespace ulvo
