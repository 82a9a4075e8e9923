#pragma once

#include "redux/AppState.h"

#include <QString>

#include <functional>

class QWidget;

namespace ulvo {

class LoadGeneration;

// The loads the recording pages wait for: a live class's record, a solo class's, and the playback
// address of a recording. Pages watch them to say when one failed.
LoadGeneration& liveRecordingLoads();
LoadGeneration& soloRecordingLoads();
LoadGeneration& recordingPlaybackLoads();

// Loads a finished live class's record (its `id` as decimal text) into the recording slice and
// then asks for the playback address of its first recording. An empty id writes
// "tpstream url null" and does nothing else. Only the latest load lands, and none once the
// context is gone.
Thunk<AppState> getLiveRecordedVideoData(QWidget* context, QString classId);

// The same for a solo class (the solo class room's id as decimal text).
Thunk<AppState> getSoloRecordedVideoData(QWidget* context, QString soloClassId);

// Asks the video service for a playback address of one recording, watermarked for the
// signed-in viewer, into the recording slice. An empty asset id does nothing.
Thunk<AppState> getRecordedVideoUrlApi(QWidget* context, QString tpStreamId);

// Ends the recording of the solo class room's class (the first recording of the solo class
// slice). `context` is the leave dialog: it closes on every outcome but a failed request, and
// only that dialog closes, if it is still open. `onDone` runs after a successful stop while the
// context lives. isDeleted is set while it works and false after every outcome.
Thunk<AppState> stopSoloClassLecture(QWidget* context, std::function<void()> onDone);

} // namespace ulvo
