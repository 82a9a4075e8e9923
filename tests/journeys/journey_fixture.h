#pragma once

#include "navigation/navigator.h"
#include "platform/clipboard.h"
#include "platform/file_chooser.h"
#include "platform/key_value_store.h"
#include "platform/secret_store.h"
#include "platform/timer_source.h"
#include "platform/ui/pdf_view.h"
#include "platform/ui/web_view.h"
#include "platform/url_launcher.h"
#include "support/fake_backend.h"
#include "support/fake_clipboard.h"
#include "support/fake_file_chooser.h"
#include "support/fake_pdf_view.h"
#include "support/fake_secret_store.h"
#include "support/fake_url_launcher.h"
#include "support/fake_web_view.h"
#include "support/socket_peer.h"
#include "support/user_actions.h"
#include "support/window_fixture.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ulvo::test {

// One window of the whole client, as main makes it, at the width of the test's parameter, over
// a backend on 127.0.0.1 that carries the REST API, the legacy services, the video service and
// the live-class server (the real socket.io peer, reached through the API's own port). The
// platform layers that would leave the machine or open native windows are fakes; time moves
// only when the journey lets it (toasts stay until then).
class Journey : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override;
    void TearDown() override;

    int width() const { return GetParam(); }
    bool narrow() const { return GetParam() <= 600; }
    QWidget* screen() const { return &window->window; }
    QString shownScreen() const { return window->shownScreen(); }

    // A user's moves, each bounded; see support/user_actions.h.
    ::testing::AssertionResult clickOn(const QString& name, int which = 0) const;
    ::testing::AssertionResult clickOnNear(const QString& name, const QString& near) const;
    ::testing::AssertionResult clickIconOf(const QString& fieldHint) const;
    ::testing::AssertionResult choose(const QString& field, const QString& entry) const;
    ::testing::AssertionResult typeText(const QString& text) const;
    ::testing::AssertionResult pressKey(Qt::Key key) const;
    ::testing::AssertionResult waitForShown(const QString& name) const;
    // The top page is that screen (by object name or class).
    bool showsScreen(const QString& name) const;
    ::testing::AssertionResult waitForScreen(const QString& objectName) const;
    ::testing::AssertionResult waitForToast(const QString& text) const;
    // The sign-in screen, as a new user reaches it: below 600 px through the splash and the
    // onboarding's "Skip".
    ::testing::AssertionResult reachSignIn() const;
    // From the first screen to the home: the e-mail and the password ("s3cret") typed into
    // their fields, confirmed with Return.
    ::testing::AssertionResult signInAs(const QString& email) const;
    // The navigation entry: its label on the wide bar, its icon's key on the narrow one.
    ::testing::AssertionResult clickNavigation(const QString& wideLabel,
                                               const QString& narrowKey) const;
    // Opens the user menu (wide) or the profile sheet (narrow) and presses "Logout".
    ::testing::AssertionResult signOut() const;
    // Time passes: the toasts on screen go.
    void letToastsPass() const;
    // In the open "Schedule Class" form: a physics class today (the pickers' first answers),
    // with its level, chapter, topic, course type, agenda and description.
    ::testing::AssertionResult fillTodaysClass() const;

    // Waits until the peer received the client event `event` `count` times; its arguments.
    std::optional<json::Json> waitForPeerEvent(const QString& event, std::size_t count = 1);
    // The requests to a path (as sent, without the query) so far.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    ::testing::AssertionResult waitForRequest(const std::string& path, std::size_t count = 1) const;

    // A PDF file on disk, for the file dialog to hand over.
    QString pdfOnDisk(const QString& name) const;

    LoginResponseModelResult profile(std::int64_t userType) const;
    // The canned answers of the whole institute for the journey's user.
    void serveInstitute(std::int64_t userType);

    ScopedLayer<KeyValueStore> keyValues{std::make_unique<MemoryKeyValueStore>()};
    ScopedLayer<SecretStore> secrets{std::make_unique<FakeSecretStore>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    ScopedLayer<WebViewPlatform> webViews{std::make_unique<FakeWebViewPlatform>()};
    ScopedLayer<PdfViewPlatform> pdfViews{std::make_unique<FakePdfViewPlatform>()};
    ScopedLayer<FileChooser> files{std::make_unique<FakeFileChooser>()};
    ScopedLayer<Clipboard> clipboard{std::make_unique<FakeClipboard>()};
    ScopedLayer<UrlLauncher> links{std::make_unique<FakeUrlLauncher>()};
    FakeWebViewPlatform& web() const { return webViews.as<FakeWebViewPlatform>(); }
    FakePdfViewPlatform& pdf() const { return pdfViews.as<FakePdfViewPlatform>(); }
    FakeFileChooser& chooser() const { return files.as<FakeFileChooser>(); }

    FakeBackend backend;
    SocketPeer peer;
    std::optional<BackendHosts> hosts;
    std::optional<BuildSettings> previousSettings;
    QTemporaryDir folder;
    QByteArray notesPdf; // the lecture's notes as the backend serves them
    std::unique_ptr<AppWindow> window;
};

} // namespace ulvo::test
