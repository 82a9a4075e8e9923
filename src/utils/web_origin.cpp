/*
 * Reduces addresses to scheme, host and port and checks such origins against a list of hosts.
 * Listed entries and pages go through the same normalHostOf, so capitals or a closing dot make no
 * difference.
 */
#include "utils/web_origin.h"

#include <algorithm>

namespace ulvo {

int defaultPortOf(const QString& scheme)
{
    if (scheme == u"https" || scheme == u"wss")
        return 443;
    if (scheme == u"http" || scheme == u"ws")
        return 80;
    return -1;
}

QString normalHostOf(const QUrl& url)
{
    QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.endsWith(u'.'))
        host.chop(1);
    return host;
}

bool onListedHost(const WebOrigin& page, const WebOrigin& base, const QStringList& hosts)
{
    if (page.scheme != u"https" && !(base.scheme == u"http" && page.scheme == u"http"))
        return false;
    return std::any_of(hosts.begin(), hosts.end(), [&page](const QString& entry) {
        const QUrl listed(QStringLiteral("https://") + entry, QUrl::StrictMode);
        const QString host = normalHostOf(listed);
        // The entry is parsed as https, but its missing port comes from the page's scheme:
        // "example.org" means 80 for an http page, "example.org:8443" only 8443. An entry that
        // strict parsing rejects has an empty host and matches nothing.
        return !host.isEmpty() && page.host == host &&
               page.port == listed.port(defaultPortOf(page.scheme));
    });
}

bool onKnownHost(const WebOrigin& page, const WebOrigin& base, const QStringList& hosts)
{
    return page.host == base.host ||
           std::any_of(hosts.begin(), hosts.end(), [&page](const QString& entry) {
               return normalHostOf(QUrl(QStringLiteral("https://") + entry)) == page.host;
           });
}

WebOrigin webOriginOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return WebOrigin{scheme, normalHostOf(url), url.port(defaultPortOf(scheme))};
}

} // namespace ulvo
