/*
 * Decides whether a player may load an address and words the reason when it may not.
 * acceptPlaybackAddress parses the text strictly and asks playbackRefusal, which tests the address
 * itself, then the scheme, then the host and port; an empty reason is the permission.
 */
#include "utils/playback_address.h"

#include "base/build_settings.h"
#include "base/logging.h"
#include "utils/web_origin.h"

#include <QDebug>
#include <QStringList>

namespace ulvo {

QString playbackRefusal(const QUrl& url)
{
    const BuildSettings& settings = BuildSettings::current();
    const WebOrigin page = webOriginOf(url);
    if (!url.isValid() || page.host.isEmpty())
        return QStringLiteral("Playback page refused: not a web address");

    const QUrl videoBase(settings.videoBaseUrl, QUrl::StrictMode);
    const WebOrigin video = webOriginOf(videoBase);
    // Plain http is open only while the configured base address is http; with an https base, an
    // http page is refused here even on a listed host.
    const bool httpAllowed = video.scheme == u"http";
    if (page.scheme != u"https" && !(httpAllowed && page.scheme == u"http"))
        return QStringLiteral("Playback page refused: %1 on host %2 is not allowed")
            .arg(page.scheme, page.host);

    if (page == video || onListedHost(page, video, settings.playbackHosts))
        return {};
    // Another port (or scheme) of a playback host is another site.
    if (onKnownHost(page, video, settings.playbackHosts))
        return QStringLiteral("Playback page refused: host %1 on port %2 over %3 is not a playback"
                              " host")
            .arg(page.host, QString::number(page.port), page.scheme);
    return QStringLiteral("Playback page refused: host %1 is not a playback host").arg(page.host);
}

bool acceptPlaybackAddress(const QString& address, QString& lastRefused, QString& refusal)
{
    refusal.clear();
    if (address.isEmpty()) {
        lastRefused.clear();
        return false;
    }
    refusal = playbackRefusal(QUrl(address, QUrl::StrictMode));
    if (refusal.isEmpty()) {
        lastRefused.clear();
        return true;
    }
    // Only the log line is held back for a repeat; refusal is filled each time. An accepted or
    // empty address clears lastRefused, so the same bad address logs again afterwards.
    if (address != lastRefused)
        qCWarning(lcWeb).noquote() << refusal;
    lastRefused = address;
    return false;
}

} // namespace ulvo
