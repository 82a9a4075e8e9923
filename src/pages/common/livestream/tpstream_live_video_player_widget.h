#pragma once

#include "base/ui/base.h"
#include "pages/common/livestream/ui/connection_notice.h"
#include "pages/common/livestream/widget/preview_video.h"
#include "pages/common/recordingplayer/webview_macos.h"
#include "redux/AppState.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;

namespace ulvo {

class ActionButtonWidget;

// The live video panel: asks the video service for the class's playback address once, when it
// is first shown, and plays that page (light-blue panel, rounded top corners). It reads
// "waiting..." while no web address is known; a new stream status reloads the page.
class TPStreamVideoPlayer : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit TPStreamVideoPlayer(QWidget* parent = nullptr);

    // The placeholder, or null while the page is shown.
    PreviewVideo* waitingBox() const { return m_waiting; }
    // The playback page, or null while the placeholder is shown.
    WebviewMacOs* webView() const { return m_web; }

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    void render(const TPStreamAppState& state);

    QVBoxLayout* m_layout;
    QPointer<PreviewVideo> m_waiting;
    QPointer<WebviewMacOs> m_web;
    QString m_refused;              // the last address refused, said once on the console
    bool m_pageStatusKnown = false; // the page was loaded under a status the server reported
};

// The layer over the live video that holds the students' answer card. It takes the mouse only
// over its card: elsewhere, and while it holds no card or its card is hidden or empty, the mouse
// goes through it to the video and the controls.
class AnswerCardLayer : public QWidget {
    Q_OBJECT
public:
    explicit AnswerCardLayer(QWidget* parent = nullptr);

    // Takes the card (null: none); a previous card is deleted. The card fills the layer, or with
    // an alignment keeps its own size there, within `margins` of the layer's edges.
    void setCard(QWidget* card, Qt::Alignment alignment = {}, QMargins margins = {});
    QWidget* card() const { return m_card; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followCard();

    QVBoxLayout* m_layout;
    QPointer<QWidget> m_card;
};

// The middle of the in-class screen: the video panel above the control bar (one card with
// rounded corners, the bar holding the ActionButtonWidget), over the video the students' answer
// card, and above the video the bar that says the connection is lost. It lives as long as the class
// screen: a switch of full screen keeps the playing page and the answer card as they are.
class TPStreamLiveVideoPlayerWidget : public StoreScreen<AppState> {
    Q_OBJECT
public:
    static constexpr int kBottomBarHeight = 50;

    TPStreamLiveVideoPlayerWidget(bool fullScreen, std::function<void()> changeFullScreen,
                                  QWidget* parent = nullptr);

    bool fullScreen() const { return m_fullScreen; }
    // The class screen switched: the bar's switch follows.
    void setFullScreen(bool fullScreen);
    // The in-class screen's full-screen toggle, for the bar's controls.
    const std::function<void()>& changeFullScreen() const { return m_changeFullScreen; }

    TPStreamVideoPlayer* videoPlayer() const { return m_player; }
    // The control bar under the video; made when the view is first shown under the root store
    // (it depends on the viewer's role), null before.
    QWidget* bottomBar() const { return m_bottomBar; }
    AnswerCardLayer* answerCardLayer() const { return m_answerLayer; }
    // Puts the students' answer card over the video (null removes it); see AnswerCardLayer.
    // The view starts with the PollViewWidget there, 10 pixels from the video's right and bottom
    // edges: above the control bar, whose controls stay in reach.
    void setAnswerCard(QWidget* card, Qt::Alignment alignment = {}, QMargins margins = {});
    // Shown while the class's connection is lost.
    QWidget* connectionLostBar() const { return m_connectionLost; }

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    // The bar (full width, 50 pixels, light blue, rounded bottom corners) that holds the class
    // controls of the viewer's role.
    QWidget* _buildBottomBar(bool isTeacher);

    bool m_fullScreen;
    std::function<void()> m_changeFullScreen;
    QVBoxLayout* m_column;
    TPStreamVideoPlayer* m_player;
    QWidget* m_bottomBar = nullptr;
    ActionButtonWidget* m_actions = nullptr;
    AnswerCardLayer* m_answerLayer;
    ConnectionLostBar* m_connectionLost;
};

} // namespace ulvo
