#pragma once

#include "platform/ui/web_view.h"
#include "support/live_list.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <vector>

namespace ulvo::test {

// A page that records what it is told and raises the events a test asks for.
class FakeWebViewController : public WebViewController {
public:
    explicit FakeWebViewController(LiveList<FakeWebViewController>& live);
    ~FakeWebViewController() override;

    void setJavaScriptEnabled(bool enabled) override { javaScriptEnabled = enabled; }
    void setUserAgent(const QString& agent) override { userAgent = agent; }
    void setNavigationDelegate(WebNavigationDelegate d) override { delegate = std::move(d); }
    void loadRequest(const QUrl& url) override { loads.push_back(url); }
    QWidget* widget() override;

    // Events as the engine would report them. Without a delegate a navigation goes ahead.
    NavigationDecision requestNavigation(const QUrl& url, bool isMainFrame = true);
    void startPage(const QUrl& url);
    void finishPage(const QUrl& url);
    void failResource(const WebResourceError& error);
    void failHttp(int statusCode);
    void changeUrl(const QUrl& url);

    bool javaScriptEnabled = false;
    QString userAgent;
    WebNavigationDelegate delegate;
    std::vector<QUrl> loads;

private:
    LiveList<FakeWebViewController>& m_live;
    QPointer<QWidget> m_view;
};

// The web view layer for screens under test: no engine, every controller kept track of.
class FakeWebViewPlatform : public WebViewPlatform {
public:
    std::unique_ptr<WebViewController> createController() override;

    // Controllers still alive, oldest first.
    const std::vector<FakeWebViewController*>& controllers() const { return m_live.items(); }
    FakeWebViewController* last() const { return m_live.last(); }
    int created() const { return m_live.created(); }

private:
    LiveList<FakeWebViewController> m_live;
};

} // namespace ulvo::test
