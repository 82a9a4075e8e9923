#pragma once

#include <QString>
#include <QUrl>

#include <memory>

namespace ulvo {

// Opens an address with the system's default handler (the browser). Only http and https
// addresses are handed over: anything else could start a local program. The real layer needs
// the GUI: reach it from ui code.
//
//   if (!platform<UrlLauncher>().openUrl(url))
//       qWarning() << "Could not launch" << url.toString();
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // True when the address may be handed to the system (valid, http or https, with a host).
    static bool canLaunch(const QUrl& url)
    {
        const QString scheme = url.scheme().toLower();
        return url.isValid() &&
               (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
               !url.host().isEmpty();
    }
    // False when the address may not be launched or the system could not open it.
    virtual bool openUrl(const QUrl& url) = 0;

    static std::unique_ptr<UrlLauncher> createDefault();
};

} // namespace ulvo
