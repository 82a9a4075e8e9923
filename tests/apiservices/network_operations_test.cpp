/*
 * Runs remote operations of RemoteDataSourceImpl against a fake server and checks the request they
 * send together with the model and raw response they return. The fixture puts an organisation code
 * into the shared settings and restores them afterwards. One test runs two calls at once, holding
 * back the first answer on the server until the second call is done. The last test leaves the data
 * source out and checks the fake server's own recording of multipart bodies, using a plain Qt
 * client.
 */
#include "apiservices/remote_data_source.h"
#include "support/fake_backend.h"

#include <QCoroNetworkReply>
#include <QHttpMultiPart>
#include <QNetworkReply>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::BackendHosts;
using test::CannedReply;
using test::FakeBackend;
using Json = nlohmann::ordered_json;

class Operations : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the settings are copied once hosts exists
    // and only videoOrgCode is changed. m_previous keeps the replaced settings.
    Operations()
    {
        BuildSettings settings = BuildSettings::current();
        settings.videoOrgCode = QStringLiteral("org7");
        m_previous = BuildSettings::setCurrent(settings);
    }
    // A destructor's body runs before its members are destroyed, so these settings are undone
    // before hosts goes: the reverse of the order in which they were set up.
    ~Operations() override { BuildSettings::setCurrent(m_previous); }

    FakeBackend backend;
    BackendHosts hosts{backend};
    BuildSettings m_previous;
};

TEST_F(Operations, PlaybackTokenGoesToTheVideoHostWithBothWatermarks)
{
    // org7 comes from the settings made by the fixture, and the asset id as/set must stay one
    // segment, as%2Fset. The 201 shows that success is not limited to 200.
    backend.on("POST", "/api/v1/org7/assets/as%2Fset/access_tokens/",
               CannedReply::json({{"code", "c1"}, {"playback_url", "https://play/x"}}, 201));
    RemoteDataSourceImpl source;
    const auto out = test::awaitOutcome(source.getVideoPlayUrl(
        QStringLiteral("as/set"),
        VideoRequestModel::withWatermarks(QStringLiteral("a@b.c"), QStringLiteral("98765")),
        QStringLiteral("Token vtok")));
    ASSERT_TRUE(out.value) << (out.error ? out.error->what() : out.otherError);
    EXPECT_EQ(out.value->model.playbackUrl, QStringLiteral("https://play/x"));
    EXPECT_EQ(out.value->model.code, QStringLiteral("c1"));
    EXPECT_EQ(out.value->response.statusCode, 201);

    const auto sent = backend.lastRequest();
    EXPECT_EQ(sent.header("Authorization"), "Token vtok");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    // The body is compared as text, which ties the request to the key order of the model's toJson.
    EXPECT_EQ(
        sent.body,
        R"({"expires_after_first_usage":false,"annotations":[)"
        R"({"type":"static","text":"a@b.c","opacity":0.4,"color":"#808080","size":4,"x":40,"y":40},)"
        R"({"type":"dynamic","text":"98765","opacity":0.4,"color":"#808080","size":4,"interval":5000,"skip":2000}]})");
}

TEST_F(Operations, PreviewIsReadFromTheRoomsPath)
{
    backend.on("GET", "/schedule-live-class/get-details/room%2042",
               CannedReply::json({{"data", {{"id", 9}, {"roomId", "room 42"}}}}));
    RemoteDataSourceImpl source;
    const auto out =
        test::awaitOutcome(source.getRoomPreviewData(QStringLiteral("room 42"), QString()));
    ASSERT_TRUE(out.value) << (out.error ? out.error->what() : out.otherError);
    EXPECT_EQ(out.value->model.data.id, 9);
    EXPECT_EQ(out.value->model.data.roomId, QStringLiteral("room 42"));
    // The reply carries the parsed JSON next to the model, so fields the model does not read
    // remain reachable.
    EXPECT_EQ(out.value->response.data["data"]["roomId"], "room 42");
    const auto sent = backend.lastRequest();
    EXPECT_TRUE(sent.hasHeader("Authorization")); // nobody signed in: sent, but empty
    EXPECT_EQ(sent.header("Authorization"), "");
}

TEST_F(Operations, DocumentAddressAndTimetableDelete)
{
    backend.on(
        "GET", "/generic/open-file",
        CannedReply::json({{"status", true}, {"data", {{"getUrl", "https://files/a.pdf"}}}}));
    backend.on("DELETE", "/generic/delete-timetable/31", CannedReply::json({{"message", "gone"}}));
    RemoteDataSourceImpl first;
    const auto file = test::awaitOutcome(first.getDocumentUrl(
        QStringLiteral("12"), QStringLiteral("class file"), QStringLiteral("Token t")));
    ASSERT_TRUE(file.value);
    EXPECT_TRUE(file.value->model.status);
    EXPECT_EQ(file.value->model.data.getUrl, QStringLiteral("https://files/a.pdf"));
    // The query keeps docId before docType and writes the space as %20, not as a plus sign.
    EXPECT_EQ(backend.lastRequest().target, "/generic/open-file?docId=12&docType=class%20file");

    // A separate data source makes the second call, so it cannot lean on state left by the first.
    RemoteDataSourceImpl second;
    const auto deleted = test::awaitOutcome(second.deleteTimeTable(31, QStringLiteral("Token t")));
    ASSERT_TRUE(deleted.value);
    EXPECT_EQ(deleted.value->model.message, QStringLiteral("gone"));
    EXPECT_EQ(backend.lastRequest().method, "DELETE");
}

TEST_F(Operations, TwoFacadesAnswerInTheOrderTheAnswersArrive)
{
    // The first answer is held until the second call has completed: nothing queues them.
    std::mutex mutex;
    std::condition_variable released;
    bool fastDone = false;
    // This handler blocks on the server's side until the fast call is done. The predicate covers
    // the case where fastDone is already set before the wait begins, when a bare wait would miss
    // the notification.
    backend.on("GET", "/schedule-live-class/get-details/slow", [&](const test::RecordedRequest&) {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return fastDone; });
        return CannedReply::json({{"data", {{"roomId", "slow"}}}});
    });
    backend.on("GET", "/schedule-live-class/get-details/fast",
               CannedReply::json({{"data", {{"roomId", "fast"}}}}));

    std::vector<QString> finished;
    // The coroutine captures nothing and takes what it needs as parameters. Parameters are copied
    // into the coroutine's frame, while captures would live in the lambda object. The pointers
    // refer to locals that outlast both tasks.
    auto run = [](RemoteDataSourceImpl* source, QString room, std::vector<QString>* log,
                  std::function<void()> done) -> QCoro::Task<> {
        auto out = co_await test::captureOutcome(source->getRoomPreviewData(room, QString()));
        log->push_back(out.value ? out.value->model.data.roomId : QStringLiteral("failed"));
        done();
    };
    RemoteDataSourceImpl a;
    RemoteDataSourceImpl b;
    // Both calls start here, slow first, before either is awaited.
    auto slow = run(&a, QStringLiteral("slow"), &finished, [] {});
    auto fast = run(&b, QStringLiteral("fast"), &finished, [&] {
        // The flag is changed under the mutex the handler waits with, so the handler cannot check
        // it and fall asleep between the change and the notification.
        std::lock_guard lock(mutex);
        fastDone = true;
        released.notify_all();
    });
    // Waiting for slow runs the event loop that also drives fast. Fast finishes, releases the
    // handler, and slow can then complete. Were the calls queued one behind the other, this wait
    // would stall.
    QCoro::waitFor(slow);
    QCoro::waitFor(fast);
    EXPECT_EQ(finished, (std::vector<QString>{QStringLiteral("fast"), QStringLiteral("slow")}));
}

TEST(FakeBackendRecording, KeepsEveryMultipartPart)
{
    FakeBackend backend;
    backend.on("POST", "/upload", CannedReply::json({{"ok", true}}));
    auto client = createHttpClient();
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    auto addPart = [multipart](const QByteArray& disposition, const QByteArray& type,
                               const QByteArray& content) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", disposition);
        // The topic part passes an empty type and so goes out with no Content-Type header.
        if (!type.isEmpty())
            part.setRawHeader("Content-Type", type);
        part.setBody(content);
        multipart->append(part);
    };
    addPart("form-data; name=\"files\"; filename=\"a.pdf\"", "application/pdf", "%PDF-1 a");
    addPart("form-data; name=\"files\"; filename=\"b.pdf\"", "application/pdf", "%PDF-1 b");
    addPart("form-data; name=\"topic\"", "", R"({"value":"t1","label":"Topic"})");
    QNetworkReply* reply = client->post(
        QNetworkRequest(QUrl(backend.baseUrl() + QStringLiteral("/upload"))), multipart);
    // Qt needs the multipart object until the reply has finished. As a child of the reply it lives
    // that long and is deleted with it by deleteLater below.
    multipart->setParent(reply);
    QCoro::waitFor(qCoro(reply).waitForFinished());
    ASSERT_EQ(reply->error(), QNetworkReply::NoError);
    reply->deleteLater();

    const auto parts = backend.lastRequest().parts;
    // Two parts share the name "files", so they must be recorded as a list; keyed by name, one
    // would replace the other.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].name, "files");
    EXPECT_EQ(parts[0].filename, "a.pdf");
    EXPECT_EQ(parts[0].contentType, "application/pdf");
    EXPECT_EQ(parts[0].content, "%PDF-1 a");
    EXPECT_EQ(parts[1].filename, "b.pdf");
    EXPECT_EQ(parts[2].name, "topic");
    EXPECT_EQ(parts[2].content, R"({"value":"t1","label":"Topic"})");
}

} // namespace
} // namespace ulvo
