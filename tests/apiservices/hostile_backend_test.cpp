// A backend that lies, bloats or redirects: every answer ends as an ApiError or a read model,
// memory stays bounded by the reply limit, and the sign-in body never leaves its origin.
#include "apiservices/models/json_parser_cache.h"
#include "apiservices/remote_data_source.h"
#include "platform/timer_source.h"
#include "support/fake_backend.h"
#include "support/process_memory.h"
#include "support/window_fixture.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace ulvo {
namespace {

using test::BackendHosts;
using test::CannedReply;
using test::FakeBackend;
using Kind = ApiError::Kind;

std::string nested(int depth)
{
    return R"({"data":)" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
}

DeviceLoginRequestModel signIn()
{
    DeviceLoginRequestModel r;
    r.secret_key = QStringLiteral("service-k3y");
    r.email = QStringLiteral("asha@example.com");
    r.password = QStringLiteral("pa55word");
    r.device_os = QStringLiteral("Linux");
    return r;
}

class HostileBackend : public ::testing::Test {
protected:
    // The calendar's reply is a plain {"data": [...]} list.
    test::Outcome<ServiceReply<AllCalendarScheduledDataModel>> calendar()
    {
        RemoteDataSourceImpl source;
        return test::awaitOutcome(source.getAllCalendarData(QStringLiteral("Token t")));
    }

    void serveCalendar(CannedReply reply)
    {
        backend.on("GET", "/schedule-live-class/get-all-calender-data", std::move(reply));
    }

    FakeBackend backend;
    BackendHosts hosts{backend};
};

TEST_F(HostileBackend, EveryBadBodyFailsAsAnApiErrorThatDoesNotQuoteIt)
{
    struct Case {
        std::string body;
        Kind kind;
    };
    const Case cases[] = {
        {R"({"data":[],"n":1e400})", Kind::NotJson},
        {R"({"data":[{"id":-1e999}]})", Kind::NotJson},
        {R"({"data":[{"title":"\ud800"}]})", Kind::NotJson},
        {R"({"data":[{"id":18446744073709551616}]})", Kind::Read}, // beyond 64 bits
        {R"({"data":[{"id":"secret-text"}]})", Kind::Read},
        {R"({"data":{"secret-text":1}})", Kind::Read},
        {nested(50000), Kind::TooLarge},
        {nested(257), Kind::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 60));
        serveCalendar(CannedReply{200, "application/json", c.body, {}});
        const auto out = calendar();
        ASSERT_TRUE(out.error) << out.otherError;
        EXPECT_EQ(out.error->kind(), c.kind) << out.error->what();
        const std::string message = out.error->what();
        for (const char* quoted : {"1e400", "1e999", "secret-text", "[[[", "ud800", "1844674"})
            EXPECT_EQ(message.find(quoted), std::string::npos) << message;
    }
    // Nesting up to the limit is read as usual.
    serveCalendar(
        CannedReply{200, "application/json", R"({"data":[],"x":)" + nested(254) + "}", {}});
    const auto deep = calendar();
    EXPECT_TRUE(deep.value) << (deep.error ? deep.error->what() : deep.otherError);
}

TEST_F(HostileBackend, BodiesOverTheLimitAreRefusedWhileTheyArrive)
{
    const std::uint64_t limit = BuildSettings::current().httpReplyLimit;
    ASSERT_EQ(limit, 32u * 1024 * 1024);
    struct Case {
        std::uint64_t bytes;
        bool chunked;
    };
    for (const Case c : {Case{1024ull * 1024 * 1024, false}, Case{200ull * 1024 * 1024, true},
                         Case{limit + 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.bytes << (c.chunked ? " chunked" : ""));
        CannedReply huge;
        // With a parameter the fake server sends it as it is, not compressed.
        huge.contentType = "application/json; charset=utf-8";
        huge.streamedBytes = c.bytes;
        huge.chunked = c.chunked;
        serveCalendar(huge);
        const auto out = calendar();
        ASSERT_TRUE(out.error) << out.otherError;
        EXPECT_EQ(out.error->kind(), Kind::TooLarge) << out.error->what();
        EXPECT_TRUE(out.error->body().isEmpty());
    }
    // The same refusal for an error status: its body travels with the error otherwise.
    CannedReply failing;
    failing.status = 500;
    failing.contentType = "application/json; charset=utf-8";
    failing.streamedBytes = 200ull * 1024 * 1024;
    failing.chunked = true;
    serveCalendar(failing);
    const auto out = calendar();
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->kind(), Kind::TooLarge);
}

TEST_F(HostileBackend, AnAnswerWithoutALengthHoldsNoMoreThanTheLimitAndOneBuffer)
{
    if (const char* why = test::whyResidentMemoryTellsNothing())
        GTEST_SKIP() << why;
    const std::uint64_t limit = BuildSettings::current().httpReplyLimit;
    // Room for the allocator, Qt's own bookkeeping and the transfer threads on a loaded
    // machine; without the limit the whole gigabyte would pile up.
    constexpr std::uint64_t slack = 16 * 1024 * 1024;
    for (const int status : {200, 500}) {
        SCOPED_TRACE(status);
        CannedReply endless;
        endless.status = status;
        endless.contentType = "application/json; charset=utf-8";
        endless.streamedBytes = 1024ull * 1024 * 1024;
        endless.chunked = true;
        serveCalendar(endless);
        test::PeakMemory peak;
        if (!peak.available())
            GTEST_SKIP() << "the peak of resident memory cannot be read here";
        const auto out = calendar();
        const std::uint64_t rise = peak.rise();
        ASSERT_TRUE(out.error) << out.otherError;
        EXPECT_EQ(out.error->kind(), Kind::TooLarge) << out.error->what();
        EXPECT_LT(rise, limit + kReplyReadBuffer + slack) << rise / 1024 << " KiB";
    }
}

TEST_F(HostileBackend, EightyThousandKeysAreReadLikeAnyReply)
{
    std::string body = R"({"data":[{"id":4,"title":"Optics")";
    for (int i = 0; i < 80000; ++i)
        body += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    body += "}]}";
    ASSERT_GT(body.size(), 1000000u);
    serveCalendar(CannedReply{200, "application/json", body, {}});
    const auto out = calendar();
    ASSERT_TRUE(out.value) << (out.error ? out.error->what() : out.otherError);
    ASSERT_EQ(out.value->model.data.size(), 1u);
    EXPECT_EQ(out.value->model.data[0].id, 4);
    EXPECT_EQ(out.value->response.data["data"][0].size(), 80002u);
}

// A reply model that notes the thread it is read on. Read off the UI thread, it waits until the
// UI's event loop has run a timer meanwhile (capped, so that a UI thread that stood still
// fails the test instead of hanging it).
struct ThreadProbe {
    static inline std::atomic<QThread*> readOn{nullptr};
    static inline std::atomic<bool> reading{false};
    static inline QSemaphore uiTurned{0};

    QString name;

    static ThreadProbe fromJson(const json::Value& j)
    {
        readOn = QThread::currentThread();
        reading = true;
        bool turned = true;
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            turned = uiTurned.tryAcquire(1, 10000);
        reading = false;
        if (!turned)
            throw json::ReadError("the UI did not turn while the answer was read");
        return ThreadProbe{json::reqText(j, "name")};
    }
};

TEST_F(HostileBackend, AnswersOverAMebibyteAreReadOffTheUiThreadWhichGoesOn)
{
    // While a reader waits for it, the UI thread's timer tells it the loop turned.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [] {
        if (ThreadProbe::reading && ThreadProbe::uiTurned.available() == 0)
            ThreadProbe::uiTurned.release();
    });
    tick.start(1);
    struct Case {
        std::size_t keys;
        bool offUiThread;
    };
    // About 12 bytes a key: 64 keys stay small, 1,000,000 make 12 MB.
    for (const Case c : {Case{64, false}, Case{1000000, true}}) {
        SCOPED_TRACE(c.keys);
        std::string body = R"({"name":"probe")";
        for (std::size_t i = 0; i < c.keys; ++i)
            body += ",\"k" + std::to_string(i) + "\":" + std::to_string(i % 10);
        body += "}";
        ASSERT_EQ(body.size() > static_cast<std::size_t>(kUiThreadReadLimit), c.offUiThread);
        // With a parameter the fake server sends it as it is: compressing 12 MB takes it longer
        // than the transfer time-out.
        backend.on("GET", "/probe", CannedReply{200, "application/json; charset=utf-8", body, {}});
        ThreadProbe::readOn = nullptr;
        NetworkServiceImpl service(createHttpClient(), BuildSettings::current().apiBaseUrl);
        const auto out =
            test::awaitOutcome(service.request<ThreadProbe>({.path = QStringLiteral("/probe")}));
        ASSERT_TRUE(out.value) << (out.error ? out.error->what() : out.otherError);
        // The reply arrives on the UI thread as before, model and raw body alike.
        EXPECT_EQ(out.value->model.name, QStringLiteral("probe"));
        EXPECT_EQ(out.value->response.statusCode, 200);
        EXPECT_EQ(out.value->response.data.size(), c.keys + 1);
        EXPECT_EQ(ThreadProbe::readOn != QThread::currentThread(), c.offUiThread);
    }
    // A reader's failure off the UI thread reaches the caller as the same error.
    std::string broken = R"({"other":")" + std::string(2 * 1024 * 1024, 'x') + "\"}";
    backend.on("GET", "/probe", CannedReply{200, "application/json; charset=utf-8", broken, {}});
    NetworkServiceImpl service(createHttpClient(), BuildSettings::current().apiBaseUrl);
    const auto out =
        test::awaitOutcome(service.request<ThreadProbe>({.path = QStringLiteral("/probe")}));
    ASSERT_TRUE(out.error) << out.otherError;
    EXPECT_EQ(out.error->kind(), Kind::Read);
    EXPECT_EQ(out.error->reason(), QStringLiteral("missing required field 'name'"));
}

// A model that needs one field of its answer.
struct NamedAnswer {
    QString name;
    static NamedAnswer fromJson(const json::Value& j)
    {
        return NamedAnswer{json::reqText(j, "name")};
    }
};

TEST_F(HostileBackend, ALargeAnswersParserIsKeptWhileAnswersComeAndGoesAfterAQuietSpell)
{
    if (const char* why = test::whyResidentMemoryTellsNothing())
        GTEST_SKIP() << why;
    test::ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    if (test::processStatusBytes("VmRSS") == 0)
        GTEST_SKIP() << "resident memory cannot be read here";
    // 16 MiB of numbers: nearly every byte starts a value or parts two, and the parser keeps 4
    // bytes of index for each, about 64 MiB (well above what the allocator keeps when freed).
    std::string body = R"({"name":"large","pad":[)";
    constexpr std::size_t kPad = 16 * 1024 * 1024;
    body.reserve(kPad + 64);
    while (body.size() < kPad)
        body += "0,";
    body += "0]}";
    backend.on("GET", "/large", CannedReply{200, "application/json; charset=utf-8", body, {}});
    const auto readLarge = [] {
        NetworkServiceImpl service(createHttpClient(), BuildSettings::current().apiBaseUrl);
        const auto out =
            test::awaitOutcome(service.request<NamedAnswer>({.path = QStringLiteral("/large")}));
        return out.value && out.value->model.name == QStringLiteral("large");
    };
    const auto resident = [] {
        test::settleEvents();
        return test::processStatusBytes("VmRSS");
    };

    // Answers in a row read with the parser the first one made.
    EXPECT_TRUE(readLarge());
    EXPECT_TRUE(readLarge());
    const std::uint64_t kept = resident();
    auto& time = clock.as<ManualTimerSource>();
    time.advance(json::detail::kLargeParserQuietSpell - std::chrono::milliseconds(1));
    const std::uint64_t beforeTheSpellEnds = resident();
    time.advance(std::chrono::milliseconds(1));
    const std::uint64_t after = resident();

    constexpr std::uint64_t kIndex = 4 * kPad;
    EXPECT_LT(kept - std::min(kept, beforeTheSpellEnds), kIndex / 4)
        << "let go before the spell ended: " << kept / 1024 << " KiB, then "
        << beforeTheSpellEnds / 1024 << " KiB";
    EXPECT_GT(beforeTheSpellEnds - std::min(beforeTheSpellEnds, after), kIndex * 3 / 4)
        << "kept after the spell: " << beforeTheSpellEnds / 1024 << " KiB, then " << after / 1024
        << " KiB";
    // And the next answer gets a parser again.
    EXPECT_TRUE(readLarge());
}

TEST_F(HostileBackend, TheSignInBodyNeverFollowsARedirectToAnotherOrigin)
{
    FakeBackend elsewhere;
    elsewhere.on("POST", "/steal", CannedReply::json({{"status", true}}, 201));
    elsewhere.on("GET", "/steal", CannedReply::json({{"status", true}}, 201));
    for (int status : {307, 308, 301, 302, 303}) {
        SCOPED_TRACE(status);
        backend.on("POST", "/webservices/apis/login_app",
                   CannedReply::redirect(elsewhere.baseUrl().toStdString() + "/steal", status));
        RemoteDataSourceImpl source;
        const auto out = test::awaitOutcome(source.deviceLogin(signIn()));
        ASSERT_TRUE(out.error) << out.otherError;
        EXPECT_EQ(out.error->kind(), Kind::Redirect);
        EXPECT_EQ(std::string(out.error->what()).find("pa55word"), std::string::npos);
    }
    EXPECT_EQ(elsewhere.requestCount(), 0u);

    // Within the origin a 307 still carries the body on.
    backend.on("POST", "/webservices/apis/login_app",
               CannedReply::redirect("/webservices/apis/login_app2", 307));
    backend.on("POST", "/webservices/apis/login_app2", CannedReply::json({{"status", true}}, 201));
    RemoteDataSourceImpl source;
    const auto same = test::awaitOutcome(source.deviceLogin(signIn()));
    ASSERT_TRUE(same.value) << (same.error ? same.error->what() : same.otherError);
    EXPECT_EQ(backend.lastRequest().json["password"], "pa55word");
}

} // namespace
} // namespace ulvo
