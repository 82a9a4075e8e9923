#pragma once

#include "platform/ui/web_view.h"

#include <QObject>

#include <memory>

namespace ulvo {

// The web view layer on QtWebEngine. It is a plugin of its own, the only part of the client
// that links the web engine, loaded when the first web view opens.
class WebEngineModule : public QObject, public WebViewPlatform {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ULVO_WEB_VIEW_PLATFORM_IID)
    Q_INTERFACES(ulvo::WebViewPlatform)

public:
    std::unique_ptr<WebViewController> createController() override;
};

} // namespace ulvo
