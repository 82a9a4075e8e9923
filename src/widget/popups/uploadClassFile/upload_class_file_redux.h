#pragma once

#include "base/action.h"
#include "platform/picked_file.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ulvo {

// The local state of the class-file upload: the class that receives the files, and the pick.
struct UploadClassFileAppState {
    QString classtype;   // "live" or "solo"
    QString classroomId; // as the caller gave it
    QStringList pickedFilesName;
    std::vector<PlatformFile> pickedFiles; // the same files as pickedFilesName, in order
    bool isLoading = false;
    int uploadProgress = 0; // the share of the upload sent, in whole percent, while loading

    bool operator==(const UploadClassFileAppState&) const = default;
    QString toString() const;
};

// The dialog's own actions (the UploadClassFileAction family) and thunks; the scheduling form
// and the in-class upload have actions of the same names in their own namespaces.
namespace uploadclassfile {

struct UpdateLiveClassPickedFiles {
    std::vector<PlatformFile> value;
};
struct UpdateLiveClassPickedFilesName {
    QStringList value;
};
// Drops every picked file of that name.
struct RemoveLiveClassFile {
    QString value;
};
struct UpdateIsLoading {
    bool value;
};

} // namespace uploadclassfile

UploadClassFileAppState uploadClassFileStateReducer(const UploadClassFileAppState& state,
                                                    const Action& action);

} // namespace ulvo
