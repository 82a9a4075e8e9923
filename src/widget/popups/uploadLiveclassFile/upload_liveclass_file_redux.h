#pragma once

#include "base/action.h"
#include "platform/picked_file.h"

#include <QString>

#include <vector>

namespace ulvo {

// The file-upload panel of a running class.
struct UploadLiveclassFileAppState {
    QString pickedFilesName;
    std::vector<PlatformFile> pickedFiles;
    bool isPopupOpen = false; // nothing opens it through the store

    bool operator==(const UploadLiveclassFileAppState&) const = default;
    QString toString() const;
};

namespace liveclassupload {
struct UpdateLiveClassPickedFiles {
    std::vector<PlatformFile> value;
};
struct UpdateLiveClassPickedFilesName {
    QString value;
};
} // namespace liveclassupload

void uploadLiveclassFileStateReducer(UploadLiveclassFileAppState& state, const Action& action);

} // namespace ulvo
