/*
 * Drives uploadMultipart against a local fake server and checks both the bytes that arrive and the
 * result that comes back. Each test fills a MultipartUpload, runs it through the event loop and
 * then looks at the outcome and the recorded request. An upload that meets an error status or a
 * dead server still returns an UploadOutcome, while a refused path or token and an unreadable file
 * surface as exceptions before anything is sent. The last test splits starting from waiting, to
 * show that sending does not depend on the UI thread.
 */
#include "apiservices/multipart_upload.h"
#include "support/fake_backend.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::BackendHosts;
using test::CannedReply;
using test::FakeBackend;

// Gives each test its own folder, server and host settings. The members depend on their order:
// hosts is built from backend, so it has to come after it, and it is destroyed before it.
class Upload : public ::testing::Test {
protected:
    // A file of the given bytes in the test's folder.
    PlatformFile file(const QString& name, const QByteArray& bytes)
    {
        // The name on disk comes from a counter (1.pdf, 2.pdf), apart from the name the upload
        // announces. Two files can therefore both be called b.pdf, and a name with quotes or line
        // breaks never touches the file system.
        const QString path = dir.filePath(QString::number(++m_files) + QStringLiteral(".pdf"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The QFile closes when it goes out of scope, which flushes the bytes before the upload
        // opens the path.
        f.write(bytes);
        return {path, name};
    }

    // For uploads that should end in an outcome, error statuses included. If the task throws
    // instead, the failure is recorded and a default outcome is returned, so the test can go on.
    // Tests that expect an exception await the task themselves.
    UploadOutcome send(MultipartUpload upload)
    {
        auto out = test::awaitOutcome(uploadMultipart(std::move(upload)));
        EXPECT_TRUE(out.value.has_value()) << out.otherError;
        return out.value.value_or(UploadOutcome{});
    }

    QTemporaryDir dir;
    FakeBackend backend;
    BackendHosts hosts{backend};
    int m_files = 0;
};

TEST_F(Upload, SendsTheFieldsInOrderThenOneFilesPartPerFile)
{
    backend.on("POST", "/generic/upload-timetable", CannedReply::json({{"ok", true}}, 201));
    MultipartUpload form;
    form.path = QStringLiteral("/generic/upload-timetable");
    // The order z, a, empty is deliberately not alphabetical, so sorted fields would show. The
    // null text must still produce a part.
    form.fields = {{QStringLiteral("z"), QStringLiteral("last letter")},
                   {QStringLiteral("a"), QStringLiteral("été")},
                   {QStringLiteral("empty"), QString()}};
    // Two files share the name b.pdf and must stay separate parts. The last one starts with a zero
    // byte, hence the explicit length of 3: without it the literal would be read as an empty
    // string.
    form.files = {file(QStringLiteral("b.pdf"), "%PDF-b"), file(QStringLiteral("a.pdf"), "%PDF-a"),
                  file(QStringLiteral("b.pdf"), QByteArray("\0\1\2", 3))};
    form.authorization = QStringLiteral("Token tok-9");

    const UploadOutcome out = send(form);
    EXPECT_EQ(out.kind, UploadOutcome::Kind::Success);
    EXPECT_EQ(out.statusCode, 201);
    EXPECT_EQ(out.body, QByteArray(R"({"ok":true})"));

    const auto req = backend.lastRequest();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.header("Authorization"), "Token tok-9");
    // rfind with position 0 is a starts-with test, which leaves the boundary text open.
    EXPECT_EQ(req.header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u)
        << req.header("Content-Type");
    // Three fields plus three files make six parts. The assert guards the indexing below.
    ASSERT_EQ(req.parts.size(), 6u);
    const std::vector<std::string> names{"z", "a", "empty", "files", "files", "files"};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(req.parts[i].name, names[i]) << i;
    EXPECT_EQ(req.parts[0].content, "last letter");
    EXPECT_EQ(req.parts[1].content, "été");
    EXPECT_EQ(req.parts[2].content, "");
    EXPECT_EQ(req.parts[0].filename, "");
    EXPECT_EQ(req.parts[3].filename, "b.pdf");
    EXPECT_EQ(req.parts[3].content, "%PDF-b");
    EXPECT_EQ(req.parts[4].filename, "a.pdf");
    EXPECT_EQ(req.parts[5].content, std::string("\0\1\2", 3));
    // File parts are sent as plain bytes whatever their extension, so .pdf does not become
    // application/pdf.
    for (std::size_t i = 3; i < 6; ++i)
        EXPECT_EQ(req.parts[i].contentType, "application/octet-stream");
}

TEST_F(Upload, AnEmptyTokenIsSentAsAnEmptyHeader)
{
    backend.on("POST", "/x", CannedReply::json({}));
    MultipartUpload form;
    form.path = QStringLiteral("/x");
    form.fields = {{QStringLiteral("a"), QStringLiteral("1")}};
    EXPECT_EQ(send(form).kind, UploadOutcome::Kind::Success);
    const auto req = backend.lastRequest();
    // Authorization was left at its default. Presence and value are checked apart, because an
    // empty header and a missing one are different requests.
    EXPECT_TRUE(req.hasHeader("Authorization"));
    EXPECT_EQ(req.header("Authorization"), "");
}

TEST_F(Upload, FileNamesCannotBreakOutOfTheirPartHeader)
{
    backend.on("POST", "/x", CannedReply::json({}));
    MultipartUpload form;
    form.path = QStringLiteral("/x");
    // Unescaped, the quote would end the filename parameter and the line break would start a
    // header of its own. Expected is " as %22, CR as %0D and LF as %0A, with the colon, space and
    // slash left as they are.
    form.files = {file(QStringLiteral("a\"b\r\nContent-Type: text/html.pdf"), "x")};
    send(form);
    const auto parts = backend.lastRequest().parts;
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].filename, "a%22b%0D%0AContent-Type: text/html.pdf");
    EXPECT_EQ(parts[0].contentType, "application/octet-stream");
}

TEST_F(Upload, PathParametersStayOneSegmentEach)
{
    // The slash in a/b has to arrive as %2F. Sent plainly, it would make two segments out of one
    // parameter.
    backend.on("POST", "/schedule-live-class/upload-assignment-to-class/REGULARCLASS/a%2Fb",
               CannedReply::json({}));
    MultipartUpload form;
    form.path = QStringLiteral("/schedule-live-class/upload-assignment-to-class/{}/{}");
    form.pathParams = {QStringLiteral("REGULARCLASS"), QStringLiteral("a/b")};
    form.fields = {{QStringLiteral("a"), QStringLiteral("1")}};
    EXPECT_EQ(send(form).kind, UploadOutcome::Kind::Success);

    // A ".." segment would climb one level when the address is resolved, so it is refused
    // outright. The request count stays at 1, from the upload above.
    form.pathParams = {QStringLiteral("REGULARCLASS"), QStringLiteral("..")};
    const auto refused = test::awaitOutcome(uploadMultipart(form));
    ASSERT_TRUE(refused.error.has_value());
    EXPECT_EQ(refused.error->kind(), ApiError::Kind::Refused);
    EXPECT_EQ(backend.requestCount(), 1u);
}

TEST_F(Upload, ErrorStatusesCarryTheAnswersErrorTextWhenItHasOne)
{
    struct Case {
        const char* name;
        CannedReply reply;
        QString message;
    };
    // Just a text under "error" is passed on. A missing key, an object such as {"code": 1} and a
    // body that is not JSON fall back to the same general message.
    const Case cases[] = {
        {"error text", CannedReply::json({{"error", "Class overlaps"}}, 400),
         QStringLiteral("Class overlaps")},
        {"no error key", CannedReply::json({{"message", "x"}}, 500),
         QStringLiteral("An unexpected error occurred")},
        {"error not a text", CannedReply::json({{"error", {{"code", 1}}}}, 422),
         QStringLiteral("An unexpected error occurred")},
        {"not JSON", CannedReply{502, "text/html", "<h1>Bad gateway</h1>", {}},
         QStringLiteral("An unexpected error occurred")},
    };
    for (const Case& c : cases) {
        // Registering /x again gives each round its own reply, which the status check below
        // confirms.
        backend.on("POST", "/x", c.reply);
        MultipartUpload form;
        form.path = QStringLiteral("/x");
        form.fields = {{QStringLiteral("a"), QStringLiteral("1")}};
        const UploadOutcome out = send(form);
        EXPECT_EQ(out.kind, UploadOutcome::Kind::ErrorStatus) << c.name;
        EXPECT_EQ(out.statusCode, c.reply.status) << c.name;
        EXPECT_EQ(out.failureMessage(), c.message) << c.name;
    }
}

TEST_F(Upload, ARedirectIsNotFollowedAndCountsAsAnErrorStatus)
{
    // A 307 asks the client to repeat the POST with its body at the new address. /y is ready to
    // answer, so the count of 1 below shows that the upload did not go there.
    backend.on("POST", "/x", CannedReply::redirect(backend.baseUrl().toStdString() + "/y", 307));
    backend.on("POST", "/y", CannedReply::json({}));
    MultipartUpload form;
    form.path = QStringLiteral("/x");
    form.fields = {{QStringLiteral("a"), QStringLiteral("1")}};
    form.authorization = QStringLiteral("Token t");
    const UploadOutcome out = send(form);
    EXPECT_EQ(out.kind, UploadOutcome::Kind::ErrorStatus);
    EXPECT_EQ(out.statusCode, 307);
    EXPECT_EQ(out.failureMessage(), QStringLiteral("An unexpected error occurred"));
    EXPECT_EQ(backend.requestCount(), 1u);
}

TEST_F(Upload, AnAnswerOverTheLimitKeepsItsStatusButNotItsBody)
{
    const std::string big(kUploadReplyLimit + 4096, 'x');
    // Size does not decide success: 200 stays a success and 500 an error. The body is dropped
    // whole rather than cut at the limit.
    for (const int status : {200, 500}) {
        backend.on("POST", "/x", CannedReply{status, "application/json", big, {}});
        MultipartUpload form;
        form.path = QStringLiteral("/x");
        form.fields = {{QStringLiteral("a"), QStringLiteral("1")}};
        const UploadOutcome out = send(form);
        EXPECT_EQ(out.statusCode, status);
        EXPECT_EQ(out.kind,
                  status == 200 ? UploadOutcome::Kind::Success : UploadOutcome::Kind::ErrorStatus);
        EXPECT_TRUE(out.body.isEmpty());
    }
}

TEST_F(Upload, NoServerGivesNoAnswer)
{
    BuildSettings settings = BuildSettings::current();
    {
        FakeBackend stopped; // its port is closed once it ends
        settings.apiBaseUrl = stopped.baseUrl() + QStringLiteral("/");
    }
    // The settings are shared by the whole process. setCurrent returns the ones it replaces, and
    // they are put back right after the send.
    const BuildSettings previous = BuildSettings::setCurrent(settings);
    MultipartUpload form;
    form.path = QStringLiteral("/x");
    const UploadOutcome out = send(form);
    BuildSettings::setCurrent(previous);
    // An unreachable server is reported as an outcome with status 0, not as an exception, so
    // send() can be used here.
    EXPECT_EQ(out.kind, UploadOutcome::Kind::NoAnswer);
    EXPECT_EQ(out.statusCode, 0);
    EXPECT_EQ(out.failureMessage(), QStringLiteral("Network error or server not reachable"));
}

TEST_F(Upload, NothingIsSentForAFileThatCannotBeReadOrALineBreakInTheToken)
{
    backend.on("POST", "/x", CannedReply::json({}));
    MultipartUpload form;
    form.path = QStringLiteral("/x");
    // The first file is readable and the second was never created. One bad file stops the whole
    // upload, as the request count of 0 at the end confirms.
    form.files = {file(QStringLiteral("ok.pdf"), "x"),
                  {dir.filePath(QStringLiteral("gone.pdf")), QStringLiteral("gone.pdf")}};
    try {
        test::waitRethrow(uploadMultipart(form));
        // Reached only if the upload did not throw.
        ADD_FAILURE() << "the upload went out";
    } catch (const UnreadableFileError& e) {
        EXPECT_EQ(e.fileName(), QStringLiteral("gone.pdf"));
        EXPECT_EQ(e.message(), QStringLiteral("Could not read the file gone.pdf"));
    }
    // A folder exists as a path but cannot be read as a file, so checking for existence would not
    // be enough.
    form.files = {{dir.path(), QStringLiteral("a folder")}};
    EXPECT_THROW(test::waitRethrow(uploadMultipart(form)), UnreadableFileError);

    // With no files left, the refusal can come only from the token's line break.
    form.files.clear();
    form.authorization = QStringLiteral("Token t\r\nX-Evil: 1");
    const auto refused = test::awaitOutcome(uploadMultipart(form));
    ASSERT_TRUE(refused.error.has_value());
    EXPECT_EQ(refused.error->kind(), ApiError::Kind::Refused);
    EXPECT_EQ(backend.requestCount(), 0u);
}

// The body goes out while the UI thread runs no event loop at all: the server has the whole
// 16 MB before this thread lets a single event through. The share then comes in whole percent,
// growing, up to 100, all before the outcome.
TEST_F(Upload, TheBodyGoesOutWithoutTheUiThreadAndItsShareComesBack)
{
    auto held = backend.hold("POST", "/generic/upload-timetable");
    const QByteArray large(16 * 1024 * 1024, 'u');
    MultipartUpload form;
    form.path = QStringLiteral("/generic/upload-timetable");
    form.files = {file(QStringLiteral("large.pdf"), large)};
    form.authorization = QStringLiteral("Token tok-9");
    std::vector<int> shares;
    bool completed = false;
    // The callback refers to locals of this test, which is fine because the task is awaited before
    // they go away.
    form.uploadProgress = [&shares, &completed](int percent) {
        EXPECT_FALSE(completed) << "a share after the outcome";
        shares.push_back(percent);
    };

    // A QCoro::Task starts running when it is created, so the upload is under way before anything
    // awaits it.
    QCoro::Task<UploadOutcome> task = uploadMultipart(std::move(form));
    // No event loop here: the body reaches the server only if another thread sends it.
    const auto cap = std::chrono::steady_clock::now() + test::kWaitCap;
    // Sleeping instead of waiting on the task keeps this thread's events undelivered. The time cap
    // turns a stuck upload into a failed assert rather than a hang.
    while (held->arrived() == 0 && std::chrono::steady_clock::now() < cap)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(held->arrived(), 1u) << "the body waited for the UI thread";
    EXPECT_TRUE(shares.empty()) << "shares are told on this thread, through its event loop";

    held->release(0, CannedReply::json({{"ok", true}}, 200));
    const UploadOutcome out = test::waitRethrow(std::move(task));
    completed = true;
    EXPECT_EQ(out.kind, UploadOutcome::Kind::Success);
    ASSERT_FALSE(shares.empty());
    // is_sorted lets equal neighbours pass and adjacent_find catches them, so together they demand
    // strict growth: 10, 10, 100 passes the first check and fails the second.
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_EQ(std::adjacent_find(shares.begin(), shares.end()), shares.end()) << "told twice";
    EXPECT_EQ(shares.back(), 100);
    EXPECT_EQ(backend.lastRequest().parts.at(0).content.size(),
              static_cast<std::size_t>(large.size()));
}

} // namespace
} // namespace ulvo
