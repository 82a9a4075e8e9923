#pragma once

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
    void connectDetails(const std::shared_ptr<AppStore>& store) override;

private:
    QString m_soloClassId;
    SoloRecordingDetailWidget* m_panel;
};

} // namespace ulvo
