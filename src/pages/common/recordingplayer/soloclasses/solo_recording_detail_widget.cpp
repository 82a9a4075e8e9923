/*
 * Turns a solo class record into what the common details panel shows. The page calls setData
 * whenever its slice holds a new record; the texts and files go into a RecordingDetails, and the
 * recordings that are not playing become a new strip of tiles whose tap opens another solo page.
 */
#include "pages/common/recordingplayer/soloclasses/solo_recording_detail_widget.h"

#include "pages/common/recordingplayer/soloclasses/solo_recording_desktop_player_screen.h"
#include "widget/card/solo_recording_card.h"

namespace ulvo {

SoloRecordingDetailWidget::SoloRecordingDetailWidget(RecordSoloVideoResponseModelData data,
                                                     std::function<void()> onUpdate,
                                                     QWidget* parent)
    : RecordingDetailPanel(QStringLiteral("Solo Recorded Class"), QStringLiteral("solo"),
                           std::move(onUpdate), parent)
{
    setObjectName(QStringLiteral("SoloRecordingDetailWidget"));
    // Filling the panel already here means a tile strip exists before the first load ends, so
    // recordingTiles() is not null.
    setData(std::move(data));
}

void SoloRecordingDetailWidget::setData(RecordSoloVideoResponseModelData data)
{
    // The record came by value, so its files can be moved out without touching the caller's copy.
    RecordingDetails details{.classId = QString::number(data.id),
                             .topic = data.topic,
                             .mentorName = data.mentorName,
                             .description = data.description,
                             .agenda = data.agenda,
                             .files = std::move(data.soloClassRoomFiles)};
    auto& recordings = data.soloClassRoomRecordings;
    std::vector<SoloClassRoomRecordings> further;
    // The check keeps begin() + 1 from passing the end of an empty list. Three recordings give
    // tiles for the second and third; one or none gives an empty strip.
    if (recordings.size() > 1)
        further.assign(recordings.begin() + 1, recordings.end());
    showDetails(details, new SoloRecordingCardWidget(std::move(further), openSoloRecording));
}

SoloRecordingCardWidget* SoloRecordingDetailWidget::recordingTiles() const
{
    // The cast holds because setData is the one place here that hands over a strip, and it makes
    // this type.
    return static_cast<SoloRecordingCardWidget*>(recordings());
}

} // namespace ulvo
