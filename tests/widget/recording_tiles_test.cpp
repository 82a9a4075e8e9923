/*
 * Checks the strips of recording tiles: the text of an empty list, the measured layout of a filled
 * one, and the placeholder picture behind the tiles. The picture's address comes from the build
 * settings, which a scoped helper replaces and puts back, so it has to be set before a strip is
 * made. A local HTTPS backend serves the picture, which loads asynchronously; the tests therefore
 * wait for a thumbnail or a console message before they judge the result.
 */
#include "widget_window.h"

#include "support/console_capture.h"
#include "support/https_backend.h"
#include "support/pixels.h"
#include "support/socket_peer.h"
#include "widget/card/lecture_recording_card.h"
#include "widget/card/solo_recording_card.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using testing::TestWindow;

// Sets just the stream ids, tp-1 upwards; the other fields keep their defaults, as the tiles'
// labels come from their position.
std::vector<LiveClassRoomRecordings> liveRecordings(int count)
{
    std::vector<LiveClassRoomRecordings> out(count);
    for (int i = 0; i < count; ++i)
        out[i].tpStreamId = QStringLiteral("tp-%1").arg(i + 1);
    return out;
}

// Puts a recording placeholder address in the build settings while it lives.
class PlaceholderSetting {
public:
    explicit PlaceholderSetting(const QString& address)
    {
        BuildSettings settings = BuildSettings::current();
        settings.recordingPlaceholderUrl = address;
        // setCurrent() returns the settings it replaced; the destructor puts them back, so the
        // address does not leak into later tests.
        m_previous = BuildSettings::setCurrent(settings);
    }
    ~PlaceholderSetting() { BuildSettings::setCurrent(m_previous); }

private:
    BuildSettings m_previous;
};

// Encodes a small picture of one colour in memory, so that the drawn tile can be recognised by
// that colour. The buffer writes straight into the returned bytes.
QByteArray png(const QColor& colour)
{
    QImage image(32, 20, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(RecordingTiles, AnEmptyListShowsItsText)
{
    TestWindow window(800);
    auto* strip = window.add(new LectureRecordingCardWidget(QStringLiteral("5"), {}, {}));
    window.addStretch();
    ASSERT_TRUE(window.show());

    EXPECT_EQ(strip->height(), 100);
    ASSERT_TRUE(strip->emptyText());
    EXPECT_EQ(strip->emptyText()->text(), QStringLiteral("No data available for this topic."));
    EXPECT_EQ(strip->emptyText()->y(), 16);
    EXPECT_EQ(strip->emptyText()->font().pixelSize(), 12);
    // There is no scroll area at all for an empty list, so callers must check for null.
    EXPECT_EQ(strip->list(), nullptr);
    EXPECT_EQ(strip->tileCount(), 0);
}

TEST(RecordingTiles, TilesAreNumberedFromOneAndStandInAScrollingRow)
{
    PlaceholderSetting none{QString()};
    // Narrow on purpose: the list gets 384 pixels, while four tiles reach 3 * 186 + 160 = 718, so
    // the row has to scroll.
    TestWindow window(400);
    auto* strip =
        window.add(new LectureRecordingCardWidget(QStringLiteral("5"), liveRecordings(4), {}));
    window.addStretch();
    ASSERT_TRUE(window.show());

    ASSERT_EQ(strip->tileCount(), 4);
    EXPECT_EQ(strip->height(), 100);
    ASSERT_TRUE(strip->list());
    EXPECT_EQ(strip->list()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(strip->list()->width(), 400 - 16) << "a margin of 16 at the right";
    for (int i = 0; i < 4; ++i) {
        RecordingTile* tile = strip->tile(i);
        EXPECT_EQ(tile->label(), QStringLiteral("Recording-%1").arg(i + 1));
        EXPECT_EQ(tile->width(), 160);
        // The second tile starts at 186 and the fourth at 558.
        EXPECT_EQ(tile->x(), i * (160 + 16 + 10)) << "its own margin of 16, then 10 apart";
        EXPECT_EQ(tile->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(tile->hasThumbnail()) << "a plain fill without the setting";
    }
    // The label sits 8 from the tile's left and bottom edges.
    auto* label = strip->tile(0)->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("Recording-1"));
    EXPECT_EQ(label->x(), 8);
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the extra 1 taken off.
    EXPECT_EQ(strip->tile(0)->height() - label->geometry().bottom() - 1, 8);
    EXPECT_EQ(label->font().pixelSize(), 12);
    // More tiles than fit: the row scrolls.
    EXPECT_GT(strip->list()->horizontalScrollBar()->maximum(), 0);
}

TEST(RecordingTiles, ThePlaceholderPictureIsFetchedOnceForEveryTile)
{
    QString error;
    auto https = test::HttpsBackend::start(&error);
    ASSERT_TRUE(https) << error.toStdString();
    test::BackendHosts hosts(https->server());
    // The reply is registered before any strip exists, as the tiles ask for the picture once they
    // are made.
    https->server().on("GET", "/thumb.png",
                       test::CannedReply{200, "image/png", png(Qt::red).toStdString(), {}});
    PlaceholderSetting setting{https->baseUrl() + QStringLiteral("/thumb.png")};

    TestWindow window(800);
    auto* live =
        window.add(new LectureRecordingCardWidget(QStringLiteral("5"), liveRecordings(2), {}));
    std::vector<SoloClassRoomRecordings> solo(1);
    auto* soloStrip = window.add(new SoloRecordingCardWidget(solo, {}));
    window.addStretch();
    ASSERT_TRUE(window.show());
    // One arriving picture has to reach the tiles of both strips, the live one and the solo one,
    // so the wait covers all three.
    ASSERT_TRUE(test::waitUntil([&] {
        return live->tile(0)->hasThumbnail() && live->tile(1)->hasThumbnail() &&
               soloStrip->tile(0)->hasThumbnail();
    }));
    // A later strip takes the picture already held.
    auto* later =
        window.add(new LectureRecordingCardWidget(QStringLiteral("6"), liveRecordings(1), {}));
    // Checked right after creation with no wait, so the picture must come from what is already
    // held and not from a new request.
    EXPECT_TRUE(later->tile(0)->hasThumbnail());
    // Four tiles in three strips have led to a single request, and the next check makes sure that
    // it carried no sign-in header.
    EXPECT_EQ(https->server().requestCount(), 1u);
    EXPECT_FALSE(https->server().lastRequest().hasHeader("Authorization"));

    // The picture covers the tile; the gradient darkens it towards the bottom.
    const QImage drawn = test::drawnImage(live->tile(0));
    // Sampled 2 pixels from the top, where the gradient hardly darkens the red yet; further down
    // the limits below would not suit.
    const QColor top = drawn.pixelColor(drawn.width() / 2, 2);
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.green(), 40);
}

TEST(RecordingTiles, APlaceholderThatIsNotAPictureLeavesThePlainFill)
{
    QString error;
    auto https = test::HttpsBackend::start(&error);
    ASSERT_TRUE(https) << error.toStdString();
    test::BackendHosts hosts(https->server());
    // The request succeeds with status 200, so it is the content that has to be refused, not the
    // reply.
    https->server().on("GET", "/thumb.png", test::CannedReply{200, "text/html", "<html>", {}});
    PlaceholderSetting setting{https->baseUrl() + QStringLiteral("/thumb.png")};
    // Starts before the strip is made, so that the message cannot be missed.
    test::ConsoleCapture console;

    TestWindow window(800);
    auto* strip =
        window.add(new LectureRecordingCardWidget(QStringLiteral("5"), liveRecordings(1), {}));
    ASSERT_TRUE(window.show());
    // A thumbnail that never comes gives nothing to wait for, so the message marks the moment when
    // the reply has been handled. Without it the check below would pass before the reply arrived.
    ASSERT_TRUE(test::waitUntil([&] { return console.contains("not a picture"); }));
    EXPECT_FALSE(strip->tile(0)->hasThumbnail());
}

} // namespace
} // namespace ulvo
