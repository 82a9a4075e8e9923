/*
 * Checks which addresses acceptPlaybackAddress lets through and what is written to the console
 * when one is refused. The settings it judges by are process-wide, so the fixture replaces them
 * before a call and puts the former ones back after the test. The first test runs a table of
 * addresses, with fresh strings for every row. The second makes a chain of calls that share the
 * same two strings, because a repeated refusal is judged against the ones before it.
 */
#include "base/build_settings.h"
#include "support/console_capture.h"
#include "utils/playback_address.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

// The former settings are copied while the fixture is constructed, before a test body can replace
// them, and go back in the destructor, which runs even when an assertion has failed.
class PlaybackHosts : public ::testing::Test {
protected:
    // Starts from the current settings and changes two fields, so the others keep their values.
    // Both fields are overwritten on every call, so a loop can call this again without hosts left
    // from the row before.
    void use(const char* videoBase, QStringList hosts)
    {
        BuildSettings settings = BuildSettings::current();
        settings.videoBaseUrl = QString::fromLatin1(videoBase);
        settings.playbackHosts = std::move(hosts);
        BuildSettings::setCurrent(std::move(settings));
    }
    ~PlaybackHosts() override { BuildSettings::setCurrent(m_previous); }

private:
    BuildSettings m_previous = BuildSettings::current();
};

TEST_F(PlaybackHosts, OnlyTheVideoServicesHostAndTheSettingsHostsOverItsScheme)
{
    struct Case {
        const char* videoBase;
        const char* address;
        bool plays;
    };
    const Case cases[] = {
        {"https://video.example", "https://video.example/p/1?token=t", true},
        {"https://video.example", "https://VIDEO.example./p/1", true},
        {"https://video.example", "https://cdn.example/p/1", true},
        {"https://video.example", "https://media.example/p/1", true}, // listed as "Media.Example."
        {"https://video.example", "http://video.example/p/1", false}, // https only
        {"https://video.example", "http://cdn.example/p/1", false},
        {"https://video.example", "https://evil.example/p/1", false},
        {"https://video.example", "https://video.example.evil.example/p", false},
        {"https://video.example", "https://video.example@evil.example/p", false},
        {"https://video.example", "wss://video.example/p", false},
        {"https://video.example", "javascript:alert(1)", false},
        {"https://video.example", "file:///etc/passwd", false},
        {"https://video.example", "https://", false},
        {"https://video.example", "", false},
        // Scheme, host and port: another port of a playback host is another site.
        {"https://video.example", "https://video.example:443/p", true},
        {"https://video.example", "https://video.example:8443/p", false},
        {"https://video.example", "https://cdn.example:444/p", false},
        {"https://video.example", "https://cdn.example:443/p", true},
        {"https://video.example", "https://ported.example:8443/p", true}, // listed with its port
        {"https://video.example", "https://ported.example/p", false},
        {"https://video.example:8443", "https://video.example:8443/p", true},
        {"https://video.example:8443", "https://video.example/p", false},
        // A plain-http set-up: http too, but only on the service's own origin.
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/p", true},
        {"http://127.0.0.1:8080", "http://127.0.0.1:9999/p", false},
        {"http://127.0.0.1:8080", "http://127.0.0.1/p", false},
        {"http://127.0.0.1:8080", "https://127.0.0.1/p", false},
        {"http://127.0.0.1:8080", "https://127.0.0.1:8080/p", false},
        {"http://127.0.0.1:8080", "http://cdn.example/p", true},
        {"http://127.0.0.1:8080", "http://cdn.example:80/p", true},
        {"http://127.0.0.1:8080", "http://cdn.example:8080/p", false},
        {"http://127.0.0.1:8080", "http://localhost:8080/p", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.videoBase) + " " + c.address);
        // The same three hosts serve every row. A bare name stands for the default port of the
        // scheme, while ported.example is accepted on 8443 and nowhere else.
        use(c.videoBase, {QStringLiteral("cdn.example"), QStringLiteral("Media.Example."),
                          QStringLiteral("ported.example:8443")});
        QString refused;
        QString why;
        EXPECT_EQ(acceptPlaybackAddress(QString::fromLatin1(c.address), refused, why), c.plays);
    }
}

TEST_F(PlaybackHosts, ARefusedAddressIsSaidOnceWithItsHostAndNeverItsQuery)
{
    // With no listed hosts, the video service's own origin is the one thing left that can play.
    use("https://video.example", {});
    // Must exist before the first call, since the whole list of messages is compared at the end.
    test::ConsoleCapture console;
    QString refused;
    QString why;
    const QString evil = QStringLiteral("https://evil.example/sign-in?session=s3cr3t#frag");
    EXPECT_FALSE(acceptPlaybackAddress(evil, refused, why));
    EXPECT_FALSE(acceptPlaybackAddress(evil, refused, why)); // the same address again: said once
    // The player is told why each time, to show it.
    EXPECT_EQ(why,
              QStringLiteral("Playback page refused: host evil.example is not a playback host"));
    // The host is right and the scheme is wrong, so the message names the scheme instead of
    // calling the host unknown.
    EXPECT_FALSE(
        acceptPlaybackAddress(QStringLiteral("http://video.example/p?k=s3cr3t"), refused, why));
    EXPECT_TRUE(acceptPlaybackAddress(QStringLiteral("https://video.example/p"), refused, why));
    // An accepted address clears the reason left by the refusal before it.
    EXPECT_TRUE(why.isEmpty());
    EXPECT_FALSE(acceptPlaybackAddress(evil, refused, why)); // refused anew after a good one
    EXPECT_FALSE(acceptPlaybackAddress(QStringLiteral("https://video.example:8443/p?k=s3cr3t"),
                                       refused, why));
    // Five refusals give four messages, because the second call repeated the first. The exact
    // texts also show that path, query and fragment stay out of the console.
    EXPECT_EQ(
        console.messages(),
        (QStringList{
            QStringLiteral("Playback page refused: host evil.example is not a playback host"),
            QStringLiteral("Playback page refused: http on host video.example is not allowed"),
            QStringLiteral("Playback page refused: host evil.example is not a playback host"),
            QStringLiteral("Playback page refused: host video.example on port 8443 over "
                           "https is not a playback host"),
        }));
}

} // namespace
} // namespace ulvo
