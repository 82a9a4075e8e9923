#pragma once

#include <QString>
#include <QUrl>

namespace ulvo {

// Why the live and recorded players may not load `url`, as a console line that names the host
// and never the query; empty when they may. They load pages of the video service's own origin
// (the scheme, host and port of its base address) or of a host of the build setting
// playbackHosts ("host", or "host:port" for another port than the scheme's own), over https
// (http too when the video service's base address is itself http).
QString playbackRefusal(const QUrl& url);

// For a player about to show `address`: true when it may load it. An empty address is simply
// not played; a refused one writes its console line, once while it stays the same (the player
// keeps `lastRefused`), and leaves it in `refusal` for the player to show (empty otherwise).
bool acceptPlaybackAddress(const QString& address, QString& lastRefused, QString& refusal);

} // namespace ulvo
