#pragma once

#include "redux/AppState.h"

#include <QString>

class QWidget;

namespace ulvo {

// Loads the solo class room (its id as decimal text) into the solo class slice and then, when
// it has a recording, asks for the playback address of its first one. The answer lands only
// while it answers the latest room load, the asking screen lives and the slice is still for
// that room. A 200 answer is applied; another success status toasts a warning and a failure an
// error ("Some issue, please try again"), the slice unchanged.
Thunk<AppState> getPreviewSoloClassData(QWidget* context, QString roomId);

// Asks the video service for a playback address of one recording of the room the slice is for,
// watermarked for the signed-in teacher. An empty id writes "tpstream url null" and does
// nothing else. Lands only while it answers the latest such request, the asking screen lives
// and the slice is still for the same room.
Thunk<AppState> getSoloVideoUrlApi(QWidget* context, QString tpStreamId);

} // namespace ulvo
