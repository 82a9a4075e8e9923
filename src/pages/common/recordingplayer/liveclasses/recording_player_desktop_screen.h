#pragma once

#include "pages/common/recordingplayer/recording_player_page.h"

#include <QString>

namespace ulvo {

class RecordingDetailWidget;

// The page of a finished live class (its `id` as decimal text): it plays the class's first
// recording beside "Live Recorded Class".
class RecordingPlayerDesktopScreen : public RecordingPlayerPage {
    Q_OBJECT
public:
    explicit RecordingPlayerDesktopScreen(QString classId, QWidget* parent = nullptr);

    QString classId() const { return m_classId; }
    RecordingDetailWidget* details() const { return m_panel; }

protected:
    Thunk<AppState> load() override;
    const LoadGeneration& recordLoads() const override;
    void connectDetails(const std::shared_ptr<AppStore>& store) override;

private:
    QString m_classId;
    RecordingDetailWidget* m_panel;
};

// Opens a new recording page of the class above the context: a recording tile's tap.
void openLiveRecording(QWidget* context, const QString& classId);

} // namespace ulvo
