/*
 * Turns the generated build constants into one process-wide BuildSettings object. The first call
 * of current() or setCurrent() builds it from those constants; later calls reach the same object,
 * so a replacement stays in force until the next setCurrent(). Lists arrive as text separated by
 * semicolons and are split here.
 */
#include "base/build_settings.h"

#include "build_settings_generated.h"

namespace ulvo {

namespace {

std::vector<std::pair<QString, QString>> parseClassLevels(const QString& text)
{
    std::vector<std::pair<QString, QString>> rows;
    for (const QString& entry : text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = entry.indexOf(u'=');
        // Only the first '=' separates, so "a=B=C" gives the code "a" with the label "B=C"; an
        // entry without one serves as both code and label.
        if (eq < 0)
            rows.emplace_back(entry.trimmed(), entry.trimmed());
        else
            rows.emplace_back(entry.left(eq).trimmed(), entry.mid(eq + 1).trimmed());
    }
    return rows;
}

QStringList parseHosts(const QString& text)
{
    QStringList hosts;
    for (const QString& entry : text.split(u';', Qt::SkipEmptyParts)) {
        const QString host = entry.trimmed().toLower();
        // Empty parts are skipped before trimming, so "a; ;b" still yields a blank part, which is
        // dropped here.
        if (!host.isEmpty())
            hosts << host;
    }
    return hosts;
}

BuildSettings& slot()
{
    static BuildSettings settings = BuildSettings::fromBuild();
    return settings;
}

} // namespace

BuildSettings BuildSettings::fromBuild()
{
    namespace g = generated;
    BuildSettings s;
    s.apiBaseUrl = QString::fromUtf8(g::apiBaseUrl);
    s.legacyBaseUrl = QString::fromUtf8(g::legacyBaseUrl);
    s.videoBaseUrl = QString::fromUtf8(g::videoBaseUrl);
    s.legacySecretKey = QString::fromUtf8(g::legacySecretKey);
    s.videoOrgCode = QString::fromUtf8(g::videoOrgCode);
    s.videoAccessToken = QString::fromUtf8(g::videoAccessToken);
    s.examPortalUrl = QString::fromUtf8(g::examPortalUrl);
    s.examPortalHosts = parseHosts(QString::fromUtf8(g::examPortalHosts));
    s.siteUrl = QString::fromUtf8(g::siteUrl);
    s.playbackHosts = parseHosts(QString::fromUtf8(g::playbackHosts));
    s.webviewBlockedPrefix = QString::fromUtf8(g::webviewBlockedPrefix);
    s.instructorName = QString::fromUtf8(g::instructorName);
    s.recordingPlaceholderUrl = QString::fromUtf8(g::recordingPlaceholderUrl);
    s.clientVersion = QString::fromUtf8(g::clientVersion);
    s.deviceName = QString::fromUtf8(g::deviceName);
    s.classLevels = parseClassLevels(QString::fromUtf8(g::classLevels));
    s.transferTimeout = std::chrono::milliseconds(g::transferTimeoutMs);
    s.requestTimeout = std::chrono::milliseconds(g::requestTimeoutMs);
    s.httpReplyLimit = static_cast<std::size_t>(g::httpReplyLimit);
    s.socketMessageLimit = static_cast<std::size_t>(g::socketMessageLimit);
    s.socketConnectTimeout = std::chrono::milliseconds(g::socketConnectTimeoutMs);
    return s;
}

const BuildSettings& BuildSettings::current()
{
    // The reference is to the slot itself, so one held across setCurrent() shows the new values.
    return slot();
}

BuildSettings BuildSettings::setCurrent(BuildSettings settings)
{
    // After the swap the parameter holds the previous settings, which the caller can pass back to
    // restore them.
    std::swap(slot(), settings);
    return settings;
}

} // namespace ulvo
