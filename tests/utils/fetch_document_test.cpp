// A document server that never stops sending: the fetch gives up at the document limit, and
// what it holds meanwhile stays within that limit and Qt's one read buffer.
#include "apiservices/network_service.h"
#include "support/https_backend.h"
#include "support/process_memory.h"
#include "utils/fetch_document.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ulvo {
namespace {

using test::CannedReply;

class EndlessDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        https = test::HttpsBackend::start(&why);
        ASSERT_TRUE(https) << why.toStdString();
        CannedReply endless;
        endless.contentType = "application/pdf";
        endless.streamedBytes = 2048ull * 1024 * 1024;
        endless.chunked = true;
        https->server().on("GET", "/endless.pdf", endless);
        hosts.emplace(https->server());
    }

    QString address() const { return https->baseUrl() + QStringLiteral("/endless.pdf"); }

    // How the fetch failed, empty when it did not.
    static std::string failure(QCoro::Task<> fetch)
    {
        try {
            test::waitRethrow(std::move(fetch));
        } catch (const DocumentError& e) {
            return e.what();
        }
        return {};
    }

    // Room for the allocator and Qt's own bookkeeping.
    static constexpr std::uint64_t kSlack = 6 * 1024 * 1024;

    std::unique_ptr<test::HttpsBackend> https;
    std::optional<test::BackendHosts> hosts;
};

TEST_F(EndlessDocument, WrittenAwayItHoldsNoMoreThanOneBuffer)
{
    if (const char* why = test::whyResidentMemoryTellsNothing())
        GTEST_SKIP() << why;
    qint64 written = 0;
    test::PeakMemory peak;
    if (!peak.available())
        GTEST_SKIP() << "the peak of resident memory cannot be read here";
    const std::string error = failure(fetchDocument(address(), [&written](const QByteArray& chunk) {
        written += chunk.size();
        return true;
    }));
    const std::uint64_t rise = peak.rise();
    EXPECT_EQ(error, "the document is larger than 268435456 bytes");
    EXPECT_LE(written, kMaxDocumentBytes);
    EXPECT_GT(written, kMaxDocumentBytes - kReplyReadBuffer);
    EXPECT_LT(rise, kReplyReadBuffer + kSlack) << rise / 1024 << " KiB";
}

TEST_F(EndlessDocument, KeptInMemoryItHoldsNoMoreThanTheLimitAndOneBuffer)
{
    if (const char* why = test::whyResidentMemoryTellsNothing())
        GTEST_SKIP() << why;
    test::PeakMemory peak;
    if (!peak.available())
        GTEST_SKIP() << "the peak of resident memory cannot be read here";
    const std::string error = failure(
        [](QString at) -> QCoro::Task<> { co_await fetchDocumentBytes(std::move(at)); }(address()));
    const std::uint64_t rise = peak.rise();
    EXPECT_EQ(error, "the document is larger than 268435456 bytes");
    // A fetch without the limit would hold the whole 2 GiB; on a loaded machine the transfer
    // threads and the growing array hold a few tens of megabytes more than the limit.
    constexpr std::uint64_t kLoadedSlack = 64 * 1024 * 1024;
    EXPECT_LT(rise, static_cast<std::uint64_t>(kMaxDocumentBytes) + kLoadedSlack)
        << rise / 1024 << " KiB";
}

} // namespace
} // namespace ulvo
