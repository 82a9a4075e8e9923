#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <utility>
#include <vector>

namespace ulvo {

// Everything the client is built with: hosts, keys and fixed values. The values come from the
// CMake cache; tests replace the current object. Secrets (the legacy key, the video token) must
// never be written to a log.
struct BuildSettings {
    QString apiBaseUrl;
    QString legacyBaseUrl;
    QString videoBaseUrl;
    QString legacySecretKey;
    QString videoOrgCode;
    QString videoAccessToken;
    QString examPortalUrl;
    // Hosts besides the portal's own that the portal's page may go to (lower case).
    QStringList examPortalHosts;
    QString siteUrl;
    // Hosts besides the video service's own whose playback pages the players load (lower case).
    QStringList playbackHosts;
    QString webviewBlockedPrefix;
    QString instructorName;
    QString recordingPlaceholderUrl;
    QString clientVersion;
    QString deviceName;
    // The institute's programme codes with their labels, in the order the forms offer them.
    std::vector<std::pair<QString, QString>> classLevels;
    // A backend request that receives nothing for this long fails like a lost connection. Only
    // silence counts, so long uploads and downloads go on; zero waits for ever.
    std::chrono::milliseconds transferTimeout{0};
    // A backend request (not an upload, not a document download) that has not finished this
    // long after it was sent fails as a time-out, however steadily its answer arrives; zero
    // waits for ever.
    std::chrono::milliseconds requestTimeout{0};
    // Bounds on what servers send.
    std::size_t httpReplyLimit = 0;     // bytes of one HTTP answer body
    std::size_t socketMessageLimit = 0; // bytes of one live-class message, at most
    std::chrono::milliseconds socketConnectTimeout{0};

    static BuildSettings fromBuild();
    static const BuildSettings& current();
    // Replaces the current settings (tests); returns the previous ones.
    static BuildSettings setCurrent(BuildSettings settings);
};

} // namespace ulvo
