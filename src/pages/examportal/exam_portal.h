#pragma once

#include "base/ui/base.h"
#include "pages/common/recordingplayer/webview_macos.h"
#include "redux/AppState.h"

#include <QPointer>

class QLabel;
class QVBoxLayout;

namespace ulvo {

// The exam portal page: asks for a new exam token each time it is opened and shows the portal
// in the web view once the root store holds a token and the user's name; until then the
// waiting text.
class ExamPortalPlayer : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit ExamPortalPlayer(QWidget* parent = nullptr);

    QLabel* waitingLabel() const { return m_waiting; }
    WebviewMacOs* webView() const { return m_webView; } // null while waiting

protected:
    void attach(const std::shared_ptr<Store<AppState>>& store) override;

private:
    void render(const ExamPortalAppState& portal);

    QWidget* m_box = nullptr;
    QVBoxLayout* m_boxLayout = nullptr;
    QLabel* m_waiting = nullptr;
    QPointer<WebviewMacOs> m_webView;
    ExamPortalAppState m_pending;
    bool m_bound = false;
    bool m_renderQueued = false;
};

} // namespace ulvo
