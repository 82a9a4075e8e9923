#include "pages/examportal/exam_portal.h"

#include "base/build_settings.h"
#include "pages/common/recordingplayer/webview_macos.h"
#include "pages/examportal/exam_portal_redux.h"
#include "pages/examportal/ui/exam_portal_thunks.h"
#include "platform/platform.h"
#include "platform/ui/platform_module.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

ExamPortalPlayer::ExamPortalPlayer(QWidget* parent)
    : StoreScreen<AppState>(parent)
{
    setObjectName(QStringLiteral("ExamPortalPlayer"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    outer->setSpacing(0);

    m_box = new QWidget(this);
    m_box->setObjectName(QStringLiteral("ExamPortalBox"));
    m_box->setAttribute(Qt::WA_StyledBackground, true);
    m_box->setStyleSheet(QStringLiteral("#ExamPortalBox { background: #E8F2F9;"
                                        " border-top-left-radius: 16px;"
                                        " border-top-right-radius: 16px; }"));
    m_boxLayout = new QVBoxLayout(m_box);
    m_boxLayout->setContentsMargins(0, 0, 0, 0);
    m_waiting = new QLabel(QStringLiteral("Please wait to load exam portal..."), m_box);
    m_waiting->setTextFormat(Qt::PlainText);
    m_waiting->setAlignment(Qt::AlignCenter);
    m_boxLayout->addWidget(m_waiting);
    outer->addWidget(m_box, 1);
}

void ExamPortalPlayer::attach(const std::shared_ptr<Store<AppState>>& store)
{
    if (platform<WebViewPlatform>().moduleMissing()) {
        // Without a web view the portal cannot open: no token to ask for, the notice at once.
        m_waiting->hide();
        m_boxLayout->addWidget(moduleMissingNotice(m_box), 1);
        return;
    }
    store->dispatch(getExamTokenApi(this));
    connectStore(
        store, this, [](const AppState& s) -> const auto& { return s.examPortalAppState; },
        [this](const ExamPortalAppState& portal) {
            if (!m_bound) {
                m_bound = true;
                render(portal); // the stored portal shows at once
                return;
            }
            // The answer arrives as three updates: the view is made once all three are in, not
            // with a name and without the number.
            m_pending = portal;
            if (m_renderQueued)
                return;
            m_renderQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_renderQueued = false;
                    render(m_pending);
                },
                Qt::QueuedConnection);
        });
}

void ExamPortalPlayer::render(const ExamPortalAppState& portal)
{
    if (portal.token.isEmpty() || portal.name.isEmpty()) {
        delete m_webView;
        m_waiting->show();
        return;
    }
    const QString url = examPortalAddress(portal, BuildSettings::current().examPortalUrl);
    if (m_webView) {
        // The key never changes: the portal keeps the page it opened with.
        m_webView->update(url, QString());
    } else {
        // The portal's own page must not take the window to another site.
        const BuildSettings& settings = BuildSettings::current();
        m_webView =
            new WebviewMacOs(url, QString(), m_box,
                             [base = settings.examPortalUrl, hosts = settings.examPortalHosts](
                                 const QUrl& to) { return examPortalRefusal(to, base, hosts); });
        m_boxLayout->addWidget(m_webView, 1);
    }
    m_waiting->hide();
}

} // namespace ulvo
