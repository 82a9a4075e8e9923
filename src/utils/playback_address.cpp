#include "utils/playback_address.h"

#include "base/build_settings.h"
#include "base/logging.h"

#include <QDebug>
#include <QStringList>

namespace ulvo {

namespace {

// Host names compared in their ASCII form, without a closing dot.
QString normalHost(const QUrl& url)
{
    QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.endsWith(u'.'))
        host.chop(1);
    return host;
}

QString hostOf(const QString& entry)
{
    return normalHost(QUrl(QStringLiteral("https://") + entry, QUrl::StrictMode));
}

} // namespace

QString playbackRefusal(const QUrl& url)
{
    const BuildSettings& settings = BuildSettings::current();
    const QString host = normalHost(url);
    if (!url.isValid() || host.isEmpty())
        return QStringLiteral("Playback page refused: not a web address");

    const QUrl video(settings.videoBaseUrl, QUrl::StrictMode);
    const bool httpAllowed = video.scheme() == u"http";
    const QString scheme = url.scheme();
    if (scheme != u"https" && !(httpAllowed && scheme == u"http"))
        return QStringLiteral("Playback page refused: %1 on host %2 is not allowed")
            .arg(scheme, host);

    if (!host.isEmpty() && host == normalHost(video))
        return {};
    for (const QString& entry : settings.playbackHosts)
        if (host == hostOf(entry))
            return {};
    return QStringLiteral("Playback page refused: host %1 is not a playback host").arg(host);
}

bool acceptPlaybackAddress(const QString& address, QString& lastRefused)
{
    if (address.isEmpty()) {
        lastRefused.clear();
        return false;
    }
    const QString refusal = playbackRefusal(QUrl(address, QUrl::StrictMode));
    if (refusal.isEmpty()) {
        lastRefused.clear();
        return true;
    }
    if (address != lastRefused)
        qCWarning(lcWeb).noquote() << refusal;
    lastRefused = address;
    return false;
}

} // namespace ulvo
