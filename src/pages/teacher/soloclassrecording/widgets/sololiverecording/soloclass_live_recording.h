#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace ulvo {

class TPStreamRecordedPlayer;
class WindowWidthWatcher;

// The player of a solo class room: the room's stream from the solo class slice's playback
// address, "Waiting..." while there is none (or while the slice is for another room). As high
// as the window less 150 pixels, at most 600 and never below 0.
class SoloclassLiveRecording : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit SoloclassLiveRecording(QString soloClassRoomId, QWidget* parent = nullptr);

    TPStreamRecordedPlayer* player() const { return m_player; }

    // The height for a window of the given height.
    static int heightFor(int windowHeight);

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    void fitHeight();

    QString m_roomId;
    TPStreamRecordedPlayer* m_player;
    WindowWidthWatcher* m_watcher;
};

} // namespace ulvo
