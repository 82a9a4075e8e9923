#pragma once

#include "navigation/back_action.h"

#include <QPointer>
#include <QWidget>

class QHBoxLayout;

namespace ulvo {

class LiveChatSectionWidget;
class PeerListWidget;
class TPStreamLiveVideoPlayerWidget;

// The in-class page, pushed over the preview once the class is joined: the left column (class
// details and tabbed panels), the live video with its controls, and the participant sidebar.
// Full screen shows the video alone; each switch builds the side regions anew, so the sidebar
// comes back collapsed and the panels on "Chats", while the video plays on as it was.
// The narrow frame's back action leaves the class as "Leave" does, after the same question.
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

private:
    void build();
    void discard(QWidget* region);

    bool m_fullScreen = false;
    QHBoxLayout* m_row;
    QPointer<LiveChatSectionWidget> m_left;
    QPointer<TPStreamLiveVideoPlayerWidget> m_video;
    QPointer<PeerListWidget> m_sidebar;
};

} // namespace ulvo
