#include "navigation/navigator.h"
#include "socket/mainsocket.h"
#include "support/wait.h"
#include "support/window_fixture.h"
#include "utils/ui/toaster.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::AppWindow;
using test::waitUntil;

// The live-class module only reports; each report makes its page move or dialog here.
class LiveClassMoves : public ::testing::Test {
protected:
    LiveClassNotices& notices = LiveClassNotices::instance();
    AppWindow window{1000};

    QStringList toasts() const { return ToastHost::of(window.app)->visibleTexts(); }
    std::size_t routeCount() const { return window.navigator()->routes().size(); }
    bool topHolds(const char* name) const
    {
        QWidget* top = window.navigator()->topContent();
        return top && (top->objectName() == QLatin1String(name) ||
                       top->findChild<QWidget*>(QLatin1String(name)));
    }
};

TEST_F(LiveClassMoves, AJoinPushesTheClassScreenAboveTheScreenThatAskedAndOnlyThen)
{
    const std::size_t before = routeCount();
    emit notices.joined(nullptr); // the preview that asked is gone
    // The next join is the marker: a push for the first would stand below its own.
    emit notices.joined(window.app);
    EXPECT_TRUE(waitUntil([&] { return window.shownScreen() == "LiveClassDesktopScreen"; }));
    EXPECT_EQ(routeCount(), before + 1);
}

TEST_F(LiveClassMoves, ARefusalShowsTheServersText)
{
    emit notices.joinRefused(window.app, QStringLiteral("The class is full"));
    EXPECT_TRUE(toasts().contains(QStringLiteral("The class is full")));
}

TEST_F(LiveClassMoves, ALeaveOfTheRoomsOwnMakingGoesHomeARemovalSaysSo)
{
    const std::size_t before = routeCount();
    // The navigation bars, sign-out and the back action move by themselves.
    emit notices.roomLeft(LeaveReason::CallerMoves);
    // The removal is the marker: a move home for the first leave would come before its own.
    emit notices.roomLeft(LeaveReason::Removed);
    EXPECT_TRUE(waitUntil([&] {
        return toasts().contains(QStringLiteral("You have been removed from this class"));
    }));
    EXPECT_EQ(window.shownScreen(), "HomeScreen");
    EXPECT_EQ(routeCount(), before + 1);
}

TEST_F(LiveClassMoves, TheRatingOpensAndAnAnsweredEndClosesOnlyItsOwnDialog)
{
    emit notices.ratingOffered(5);
    ASSERT_TRUE(waitUntil([&] { return topHolds("RatingFeedbackPopup"); }));

    const Navigator::RouteId end = window.navigator()->showDialog(new QLabel);
    auto* other = new QLabel;
    const Navigator::RouteId above = window.navigator()->showDialog(other);
    emit notices.endDialogDone(end);
    EXPECT_FALSE(window.navigator()->contains(end));
    EXPECT_TRUE(window.navigator()->contains(above));
}

} // namespace
} // namespace ulvo
