#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace ulvo {

// Where a page comes from, as the web tells pages apart: scheme, host and port. Hosts are
// compared in their ASCII form, in lower case and without a closing dot; an address without a
// port has its scheme's own (80 for http, 443 for https).
struct WebOrigin {
    QString scheme;
    QString host;
    int port = -1;

    bool operator==(const WebOrigin&) const = default;
};

WebOrigin webOriginOf(const QUrl& url);

// The port an address of `scheme` has when it names none; -1 for a scheme without one.
int defaultPortOf(const QString& scheme);

// The host as origins compare it (see WebOrigin), for console lines too.
QString normalHostOf(const QUrl& url);

// Whether a page stands on a host of a build setting's list (each entry "host", on the page's
// scheme's own port, or "host:port"), over https, or also over http when the site's own address
// `base` is itself http.
bool onListedHost(const WebOrigin& page, const WebOrigin& base, const QStringList& hosts);
// Whether a page's host is the site's own or a listed one, whatever its port or scheme.
bool onKnownHost(const WebOrigin& page, const WebOrigin& base, const QStringList& hosts);

} // namespace ulvo
