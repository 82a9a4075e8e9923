#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"
#include "socket/join_target.h"
#include "widget/button/progress_button.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;

namespace ulvo {

class AgendaList;
class ConnectionLostBar;
class ElidedLabel;
class JoinedPeerWidget;
class ListStateView;
class PreviewVideo;
class ULVOHeading;

// The class's facts beside (or under) the preview video: topic and times, mentor, the
// teacher's streaming credentials, description, agenda, who is in the room and "Join class".
// It loads the class once, when first shown, and follows the root store's preview slice.
class LiveClassPreviowWidget : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit LiveClassPreviowWidget(QString roomId, QWidget* parent = nullptr);

    // "Join class": joins the class of this page's record over its socket; its answer opens the
    // class screen above the preview. Before the record has landed (or when it failed) it sends
    // nothing.
    void navigateToRoomScreen();
    // Puts the text on the clipboard and says so, also for an empty text.
    void copyTextToClipboard(const QString& text);

    const QString& roomId() const { return m_roomId; }
    ULVOHeading* heading() const { return m_heading; }
    ElidedLabel* topicLabel() const { return m_topic; }
    QLabel* timeLabel() const { return m_time; }
    QLabel* mentorLabel() const { return m_mentor; }
    // The teacher's RTMP address and stream key rows; hidden for anyone else.
    QWidget* credentials() const { return m_credentials; }
    ElidedLabel* rtmpText() const { return m_rtmp; }
    ElidedLabel* streamKeyText() const { return m_streamKey; }
    QLabel* descriptionLabel() const { return m_description; }
    AgendaList* agenda() const { return m_agenda; }
    JoinedPeerWidget* joinedPeers() const { return m_peers; }
    ProgressButton* joinButton() const { return m_join; }
    // The facts and peers, or the failure line when the class record could not be had.
    ListStateView* loadState() const { return m_load; }

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    void render(const LecturesDetailResponseModelData& record, bool teacher);
    void showLoad();

    QString m_roomId;
    // Made once, when this page's own record lands.
    JoinTarget m_joinTarget;
    std::weak_ptr<AppStore> m_store;
    ULVOHeading* m_heading;
    ElidedLabel* m_topic;
    QLabel* m_time;
    QLabel* m_mentor;
    QWidget* m_credentials;
    ElidedLabel* m_rtmp;
    ElidedLabel* m_streamKey;
    QLabel* m_description;
    AgendaList* m_agenda;
    JoinedPeerWidget* m_peers;
    ProgressButton* m_join;
    ConnectionLostBar* m_connectionLost;
    ListStateView* m_load;
};

// The class preview page: the placeholder video and the detail column, side by side (7 to 3)
// in a window wider than 600 pixels, else one above the other; the page scrolls as a whole.
// A change of arrangement moves the same column: the class is not loaded again.
class LiveClassPreviewScreen : public QWidget {
    Q_OBJECT
public:
    explicit LiveClassPreviewScreen(QString roomId, QWidget* parent = nullptr);

    PreviewVideo* video() const { return m_video; }
    LiveClassPreviowWidget* detailColumn() const { return m_column; }
    bool isWideArrangement() const { return m_wide; }

private:
    void arrange();

    QScrollArea* m_scroll;
    QWidget* m_content;
    PreviewVideo* m_video;
    LiveClassPreviowWidget* m_column;
    bool m_wide = false;
    bool m_arranged = false;
};

} // namespace ulvo
