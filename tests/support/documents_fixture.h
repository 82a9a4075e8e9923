#pragma once

#include "apiservices/models/login/login_response_model.h"
#include "platform/file_chooser.h"
#include "platform/timer_source.h"
#include "redux/userData/userdata_redux.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/fake_file_chooser.h"
#include "support/https_backend.h"
#include "support/socket_peer.h"
#include "support/test_pdf.h"
#include "support/window_fixture.h"
#include "utils/ui/toaster.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ulvo::test {

// The client's window over an https fake backend, with the fake file chooser and the console
// captured: what the file chips, the downloads and the document viewers are tested against.
class DocumentsTest : public ::testing::Test {
public:
    static constexpr const char* kOpenFile = "/generic/open-file";
    static constexpr const char* kTimetables = "/generic/get-all-timetable";

    void SetUp() override
    {
        QString error;
        https = HttpsBackend::start(&error);
        ASSERT_TRUE(https) << error.toStdString();
        hosts.emplace(https->server());
        window = std::make_unique<AppWindow>(1200, 800);
    }

    void TearDown() override
    {
        window.reset();
        settleEvents();
    }

    FakeBackend& server() { return https->server(); }
    // An address on the https backend.
    std::string address(const std::string& path) const
    {
        return (https->baseUrl() + QString::fromStdString(path)).toStdString();
    }
    FakeFileChooser& chooser() { return m_chooser.as<FakeFileChooser>(); }
    Navigator* navigator() const { return window->navigator(); }
    QStringList toasts() const { return ToastHost::of(window->app)->visibleTexts(); }

    void signIn(std::int64_t userType = 0)
    {
        LoginResponseModelResult user;
        user.id = QStringLiteral("42");
        user.name = QStringLiteral("Asha");
        user.email = QStringLiteral("asha@example.com");
        user.token = QStringLiteral("tok-1");
        user.user_type = userType;
        window->store->dispatch(userdata::UpdateUserData{user});
    }

    // The open-file request answers with this address.
    void answerAddress(const std::string& getUrl, bool status = true)
    {
        server().on("GET", kOpenFile,
                    CannedReply::json({{"status", status}, {"data", {{"getUrl", getUrl}}}}));
    }
    void serveDocument(const std::string& path, const QByteArray& bytes)
    {
        server().on("GET", path, CannedReply{200, "application/pdf", bytes.toStdString(), {}});
    }

    // The requests to one path so far.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const
    {
        std::vector<RecordedRequest> out;
        for (auto& r : https->server().requests())
            if (r.rawPath == path)
                out.push_back(r);
        return out;
    }

    // Waits until the condition holds.
    static bool eventually(const std::function<bool()>& condition) { return waitUntil(condition); }

    // Console lines from a mark on: where a test checks several cases in turn.
    int mark() const { return static_cast<int>(console.messages().size()); }
    bool loggedSince(int from, const QString& text) const
    {
        const QStringList lines = console.messages();
        for (int i = from; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return true;
        return false;
    }

    std::unique_ptr<HttpsBackend> https;
    std::optional<BackendHosts> hosts;
    ConsoleCapture console;
    std::unique_ptr<AppWindow> window;

private:
    ScopedLayer<FileChooser> m_chooser{std::make_unique<FakeFileChooser>()};
    // Time stands still: the narrow window's splash never replaces the stack under a dialog,
    // and toasts stay to be read.
    ScopedLayer<TimerSource> m_timers{std::make_unique<ManualTimerSource>()};
};

} // namespace ulvo::test
