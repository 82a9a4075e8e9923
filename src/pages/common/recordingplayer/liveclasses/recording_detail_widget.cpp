/*
 * Translates a recorded class's record into the details its base panel shows, plus a tile widget
 * for the further recordings. The constructor and later updates both go through setData, which
 * builds a new tile widget each time.
 */
#include "pages/common/recordingplayer/liveclasses/recording_detail_widget.h"

#include "pages/common/recordingplayer/liveclasses/recording_player_desktop_screen.h"
#include "widget/card/lecture_recording_card.h"

namespace ulvo {

RecordingDetailWidget::RecordingDetailWidget(RecordVideoResponseModelData data,
                                             std::function<void()> onUpdate, QWidget* parent)
    : RecordingDetailPanel(QStringLiteral("Live Recorded Class"), QStringLiteral("live"),
                           std::move(onUpdate), parent)
{
    setObjectName(QStringLiteral("RecordingDetailWidget"));
    setData(std::move(data));
}

void RecordingDetailWidget::setData(RecordVideoResponseModelData data)
{
    const QString classId = QString::number(data.id);
    RecordingDetails details{.classId = classId,
                             .topic = data.liveClassRoomDetail.topicName,
                             .mentorName = data.mentorName,
                             .description = data.liveClassRoomDetail.description,
                             .agenda = data.liveClassRoomDetail.agenda,
                             .files = std::move(data.liveClassRoomFiles)};
    auto& recordings = data.liveClassRoomRecordings;
    std::vector<LiveClassRoomRecordings> further;
    // The first recording is left out: three give tiles for the second and third. With none or one
    // the list stays empty, and the check keeps begin() + 1 within range.
    if (recordings.size() > 1)
        further.assign(recordings.begin() + 1, recordings.end());
    showDetails(details,
                new LectureRecordingCardWidget(classId, std::move(further), openLiveRecording));
}

LectureRecordingCardWidget* RecordingDetailWidget::recordingTiles() const
{
    // The unchecked cast rests on setData passing this type to showDetails; a change there must be
    // made here too.
    return static_cast<LectureRecordingCardWidget*>(recordings());
}

} // namespace ulvo
