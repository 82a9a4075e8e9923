#pragma once

#include "platform/ui/web_view.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

class QLabel;
class QVBoxLayout;

namespace ulvo {

// Whether the web view may go to `address` (the text of the requested address): web pages only
// (http and https; about:, blob: and data: inside frames), and nothing that begins with
// `blockedPrefix`, compared as plain text, case-sensitive. An empty prefix blocks nothing.
NavigationDecision webviewNavigationDecision(const QString& address, bool isMainFrame,
                                             const QString& blockedPrefix);

// An address as the console shows it: without user info, query and fragment, which carry the
// exam token, the user's name and number, and playback tokens.
QString webviewLoggedAddress(const QUrl& url);

// Why the main frame may not go to an address (a line for the console and the user), or empty
// when it may.
using MainFrameRule = std::function<QString(const QUrl&)>;

// What the user reads when the page was kept from going to `url`: the host it led to, in plain
// words.
QString webviewRefusedLinkText(const QUrl& url);

// The one embedded browser view: loads `url` when made, writes its page events to the console,
// refuses the blocked prefix (the build setting webviewBlockedPrefix) and loads again only when
// the reload key changes. An address that is not http(s) leaves the view empty. With a
// `mainFrameRule` the page itself never goes (by link, script or redirect) where it refuses, nor
// anywhere off the web; the page stays where it was and a bar above it says where the link led,
// until it is closed or the view loads again.
class WebviewMacOs : public QWidget {
public:
    WebviewMacOs(QString url, QString reloadKey, QWidget* parent = nullptr,
                 MainFrameRule mainFrameRule = {});
    ~WebviewMacOs() override;

    // The caller built the view again at the same place: loads the new `url` only when
    // `reloadKey` differs from the previous key.
    void update(QString url, QString reloadKey);
    using QWidget::update;
    // Takes `reloadKey` as the key the page shown was loaded under, loading nothing: the caller
    // learnt only now what its page stands for.
    void adoptReloadKey(QString reloadKey) { m_reloadKey = std::move(reloadKey); }

    const QString& url() const { return m_url; }
    const QString& reloadKey() const { return m_reloadKey; }
    // The bar above the page after a refused move; null before any.
    QWidget* refusalBar() const { return m_bar; }
    QLabel* refusalNotice() const { return m_notice; }

private:
    void load();
    void showRefusal(const QString& text);

    QString m_url;
    QString m_reloadKey;
    std::unique_ptr<WebViewController> m_controller; // made once, never replaced
    QVBoxLayout* m_column = nullptr;
    QWidget* m_bar = nullptr;
    QLabel* m_notice = nullptr;
};

} // namespace ulvo
