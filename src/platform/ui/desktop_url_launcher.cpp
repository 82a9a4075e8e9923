/*
 * Opens an address with the desktop's own handler if canLaunch accepts it, and otherwise returns
 * false without trying.
 */
#include "platform/ui/desktop_url_launcher.h"

#include <QDesktopServices>

namespace ulvo {

std::unique_ptr<UrlLauncher> UrlLauncher::createDefault()
{
    return std::make_unique<DesktopUrlLauncher>();
}

bool DesktopUrlLauncher::openUrl(const QUrl& url)
{
    return canLaunch(url) && QDesktopServices::openUrl(url);
}

} // namespace ulvo
