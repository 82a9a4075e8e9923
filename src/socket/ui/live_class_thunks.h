#pragma once

#include "redux/AppState.h"
#include "socket/join_target.h"

#include <QString>

#include <functional>

class QWidget;

namespace ulvo {

class LoadGeneration;

// The loads of the class record (any preview's): the latest one's outcome is what a preview shows.
// A record refused with a status other than 200 counts as failed.
LoadGeneration& previewLoads();

// Loads the class record of the room into the preview slice and, on HTTP 200, opens the class's
// socket with the signed-in user's token and hands `onRecord` the join target (the room asked
// for, the record's room). Other outcomes show a toast at the context. Only the latest request
// lands, and none once the context is gone.
Thunk<AppState> getPreviewClassData(QWidget* context, QString roomId,
                                    std::function<void(const JoinTarget&)> onRecord = {});

// Asks the video service for the playback address of the previewed class's stream, watermarked
// with the viewer's e-mail address and mobile number. Only the latest request lands, and none
// once the context is gone.
Thunk<AppState> getVideoUrlApi(QWidget* context);

} // namespace ulvo
