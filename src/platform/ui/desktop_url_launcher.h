#pragma once

#include "platform/url_launcher.h"

namespace ulvo {

// Hands http(s) addresses to QDesktopServices::openUrl.
class DesktopUrlLauncher : public UrlLauncher {
public:
    bool openUrl(const QUrl& url) override;
};

} // namespace ulvo
