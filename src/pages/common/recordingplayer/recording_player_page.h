#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QString>
#include <QWidget>

class QBoxLayout;
class QScrollArea;

namespace ulvo {

class LoadGeneration;
class TPStreamRecordedPlayer;

// The frame of both recording pages on the root store: a white page with one row, the player
// (7 parts) and, 16 apart, the details panel in a vertical scroll view (3 parts); in a narrow
// window the details scroll under the player. The page loads
// its class when it first stands under the root store and again on `onUpdate`; it shows the
// shared recording slice's playback address and record.
class RecordingPlayerPage : public StoreScreen<AppState> {
    Q_OBJECT
public:
    TPStreamRecordedPlayer* player() const { return m_player; }
    QScrollArea* detailsView() const { return m_details; }

    // Loads the page's class again (after an upload).
    void onUpdate();

protected:
    // `inset`: the space around the row.
    RecordingPlayerPage(int inset, QWidget* parent);

    // Puts the details panel into its scroll view; called once by the page's constructor.
    void setDetails(QWidget* panel);
    // The page's loading thunk, with the page as its context.
    virtual Thunk<AppState> load() = 0;
    // The loads of the page's kind of record, whose failure the player tells.
    virtual const LoadGeneration& recordLoads() const = 0;
    // Binds the details panel to the page's record in the slice.
    virtual void connectDetails(const std::shared_ptr<AppStore>& store) = 0;

    void attach(const std::shared_ptr<AppStore>& store) override;
    void resizeEvent(QResizeEvent* event) override;
    // The page's reload for the panel: runs only while the page lives.
    std::function<void()> reload();

private:
    void arrange();
    void showFailure();

    QBoxLayout* m_row;
    TPStreamRecordedPlayer* m_player;
    QScrollArea* m_details;
};

} // namespace ulvo
