#pragma once

#include "navigation/back_action.h"

#include <QPointer>
#include <QWidget>

class QGridLayout;
class QScrollArea;

namespace ulvo {

class ConnectionLostBar;
class LiveChatSectionWidget;
class PeerListWidget;
class TPStreamLiveVideoPlayerWidget;

// The in-class page, pushed over the preview once the class is joined: the left column (class
// details and tabbed panels), the live video with its controls, and the participant sidebar.
// Full screen shows the video alone; each switch builds the side regions anew, so the sidebar
// comes back collapsed and the panels on "Chats", while the video plays on as it was.
// The narrow frame's back action leaves the class as "Leave" does, after the same question.
// In a window of 600 pixels or less the three regions do not fit side by side: the video takes
// the whole width, above the left column and the sidebar, and the page scrolls as a whole.
class LiveClassDesktopScreen : public QWidget, public BackActionHandler {
    Q_OBJECT
public:
    explicit LiveClassDesktopScreen(QWidget* parent = nullptr);

    // While the class is joined: asks whether to leave it (and leaves on "Yes"); otherwise the
    // frame's usual back action.
    bool handleBackAction() override;

    void _changeFullScreen();
    bool isFullScreen() const { return m_fullScreen; }

    LiveChatSectionWidget* leftColumn() const; // null in full screen
    TPStreamLiveVideoPlayerWidget* videoView() const;
    PeerListWidget* sidebar() const; // null in full screen
    // The regions one above the other (a narrow window, full screen off).
    bool isStacked() const { return m_stacked; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // The lost connection's bar pinned at the top of the page while the page is scrolled past the
    // video's own bar (stacked only).
    ConnectionLostBar* pinnedConnectionLostBar() const { return m_pinnedLost; }

    // In the stacked arrangement: the video's height (it holds the answer card above the
    // control bar) and that of the left column and the sidebar below it.
    static constexpr int kStackedVideoHeight = 400;
    static constexpr int kStackedPanelsHeight = 560;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void arrange();
    void discard(QWidget* region);
    // Where the pinned bar stands, and whether the video's own bar is scrolled out of sight.
    void placePinnedBar();
    bool videoBarOutOfSight() const;

    bool m_fullScreen = false;
    bool m_stacked = false;
    QScrollArea* m_scroll;
    QWidget* m_body;
    QGridLayout* m_grid;
    QPointer<LiveChatSectionWidget> m_left;
    QPointer<TPStreamLiveVideoPlayerWidget> m_video;
    QPointer<PeerListWidget> m_sidebar;
    ConnectionLostBar* m_pinnedLost = nullptr;
};

} // namespace ulvo
