#pragma once

#include "platform/ui/web_view.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

namespace ulvo {

// Whether the web view may go to `address` (the text of the requested address): web pages only
// (http and https; about:, blob: and data: inside frames), and nothing that begins with
// `blockedPrefix`, compared as plain text, case-sensitive. An empty prefix blocks nothing.
NavigationDecision webviewNavigationDecision(const QString& address, bool isMainFrame,
                                             const QString& blockedPrefix);

// An address as the console shows it: without user info, query and fragment, which carry the
// exam token, the user's name and number, and playback tokens.
QString webviewLoggedAddress(const QUrl& url);

// Why the main frame may not go to an address (a console line), or empty when it may.
using MainFrameRule = std::function<QString(const QUrl&)>;

// The one embedded browser view: loads `url` when made, writes its page events to the console,
// refuses the blocked prefix (the build setting webviewBlockedPrefix) and loads again only when
// the reload key changes. An address that is not http(s) leaves the view empty. With a
// `mainFrameRule` the page itself never goes (by link, script or redirect) where it refuses.
class WebviewMacOs : public QWidget {
public:
    WebviewMacOs(QString url, QString reloadKey, QWidget* parent = nullptr,
                 MainFrameRule mainFrameRule = {});
    ~WebviewMacOs() override;

    // The caller built the view again at the same place: loads the new `url` only when
    // `reloadKey` differs from the previous key.
    void update(QString url, QString reloadKey);
    using QWidget::update;

    const QString& url() const { return m_url; }
    const QString& reloadKey() const { return m_reloadKey; }

private:
    void load();

    QString m_url;
    QString m_reloadKey;
    std::unique_ptr<WebViewController> m_controller; // made once, never replaced
};

} // namespace ulvo
