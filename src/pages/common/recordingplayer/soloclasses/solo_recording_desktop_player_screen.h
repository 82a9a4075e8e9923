#pragma once

#include "apiservices/models/soloclasses/soloclass_topicwise_details_response_model.h"
#include "pages/common/recordingplayer/recording_player_page.h"

#include <QString>

namespace ulvo {

class SoloRecordingDetailWidget;

// The page of a solo class (the solo class room's id as decimal text): it plays the class's
// first recording beside "Solo Recorded Class".
class SoloRecordingDesktopPlayerScreen : public RecordingPlayerPage {
    Q_OBJECT
public:
    explicit SoloRecordingDesktopPlayerScreen(QString soloClassId, QWidget* parent = nullptr);

    QString soloClassId() const { return m_soloClassId; }
    SoloRecordingDetailWidget* details() const { return m_panel; }

protected:
    Thunk<AppState> load() override;
    const LoadGeneration& recordLoads() const override;
    void connectDetails(const std::shared_ptr<AppStore>& store) override;

private:
    QString m_soloClassId;
    SoloRecordingDetailWidget* m_panel;
};

// Opens a new solo recording page of the recording's class above the context: a solo
// recording tile's tap.
void openSoloRecording(QWidget* context, const SoloClassRoomRecordings& recording);

} // namespace ulvo
