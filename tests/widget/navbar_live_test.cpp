/*
 * Joins a live class against a test server, presses entries in the navigation bars and checks the
 * pages, the dialogs, the store and the messages the server received. An entry that opens a page
 * must leave the class, and the new page must stay on top once the server has disconnected the
 * client. The suggestion entry opens a dialog and must leave class and connection alone. Both
 * flows run at a wide and a narrow window, since the width decides which bar is shown. The last
 * test covers leaving after the connection was lost.
 */
#include "app/main_scaffold.h"
#include "app/navbar.h"
#include "app/navbar_mobile.h"
#include "navigation/page_moves.h"
#include "socket/mainsocket_fixture.h"
#include "support/console_capture.h"
#include "widget/popups/studentSuggestion/student_suggestion.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;
using test::waitUntil;

// A student in a joined live class presses the bars of the class page.
class NavbarLiveClass : public test::LiveClassTest {
protected:
    // Needs the server connection first, then the join, then the resize; events are settled after
    // it so that the bar for the new width is in place before a press. The peers in the store show
    // that the class is really joined.
    void joinAt(int width)
    {
        ASSERT_TRUE(connectTo());
        ASSERT_TRUE(join());
        window->resize(width);
        test::settleEvents();
        ASSERT_EQ(topPage(), QStringLiteral("LiveClassDesktopScreen"));
        ASSERT_FALSE(store->state().peersWidgetAppState.allPeers.empty());
    }

    // Searches from the top of the route stack and passes over dialogs, so an open dialog does not
    // hide the page under it. The result is null when there is no page, or when the top page is
    // not in a MainScaffold.
    MainScaffold* topFrame() const
    {
        const auto& routes = window->navigator()->routes();
        for (auto it = routes.rbegin(); it != routes.rend(); ++it)
            if (it->kind == RouteKind::Page)
                return qobject_cast<MainScaffold*>(it->widget.data());
        return nullptr;
    }

    QString topPage() const
    {
        MainScaffold* frame = topFrame();
        return frame && frame->page() ? frame->page()->objectName() : QString();
    }

    std::size_t pages() const
    {
        std::size_t n = 0;
        for (const auto& r : window->navigator()->routes())
            n += r.kind == RouteKind::Page ? 1 : 0;
        return n;
    }

    // Everything on the stack that is not a page counts as a dialog, from the bottom up.
    std::vector<QWidget*> dialogs() const
    {
        std::vector<QWidget*> out;
        for (const auto& r : window->navigator()->routes())
            if (r.kind != RouteKind::Page)
                out.push_back(r.content);
        return out;
    }

    bool hasSuggestionDialog() const
    {
        for (QWidget* d : dialogs())
            if (d && d->findChild<StudentSuggestion*>())
                return true;
        return false;
    }

    // Looks for the wide bar first and takes the mobile one if there is none, so a test need not
    // know which is shown. The keys can differ between the two. A page in a MainScaffold has to be
    // on top before the call.
    void pressEntry(const QString& key)
    {
        QAbstractButton* button = nullptr;
        if (auto* bar = topFrame()->findChild<Navbar*>())
            button = bar->entry(key);
        else if (auto* bottom = topFrame()->findChild<NavbarMobile*>())
            button = bottom->entry(key);
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The leave has reached the server, which acknowledged it, and the client has gone.
    void waitForTheLeave()
    {
        ASSERT_TRUE(waitForPeerDisconnect());
        // Comparing the whole list proves that the leave was sent once, with one empty string as
        // its argument, and not again during the disconnect.
        EXPECT_EQ(peer.received("leave_room"), std::vector<Json>{Json::array({""})});
        test::settleEvents();
    }

    void pageEntryLeavesTheClass(int width)
    {
        joinAt(width);
        pressEntry(QStringLiteral("Calendar"));
        // The move is made at once, after the leave went out.
        EXPECT_EQ(pages(), 1u);
        EXPECT_EQ(topPage(), QStringLiteral("CalendarScreen"));
        EXPECT_TRUE(store->state().peersWidgetAppState.allPeers.empty());
        waitForTheLeave();
        // No home page came over the page just opened, and the selection stayed.
        EXPECT_EQ(pages(), 1u);
        EXPECT_EQ(topPage(), QStringLiteral("CalendarScreen"));
        EXPECT_EQ(store->state().navbarAppState.selectedButton, QStringLiteral("Calendar"));
    }
    void suggestionKeepsTheClass(int width, const QString& key)
    {
        joinAt(width);
        pressEntry(key);
        test::settleEvents();
        ASSERT_TRUE(barrier());
        EXPECT_TRUE(peer.received("leave_room").empty());
        EXPECT_EQ(peerDisconnects(), 0);
        // The peers are still in the store, so opening the dialog did not reset the class state.
        EXPECT_FALSE(store->state().peersWidgetAppState.allPeers.empty());
        EXPECT_EQ(topPage(), QStringLiteral("LiveClassDesktopScreen"));
        ASSERT_EQ(dialogs().size(), 1u);
        EXPECT_TRUE(hasSuggestionDialog());
        // The pressed entry becomes the selected one although no page was opened.
        EXPECT_EQ(store->state().navbarAppState.selectedButton, key);
    }
};

TEST_F(NavbarLiveClass, AWidePageEntryLeavesTheClassAndItsPageStaysOnTop)
{
    pageEntryLeavesTheClass(1000);
}

TEST_F(NavbarLiveClass, ANarrowPageEntryLeavesTheClassAndItsPageStaysOnTop)
{
    pageEntryLeavesTheClass(500);
}

TEST_F(NavbarLiveClass, WideSuggestionKeepsTheClassUnderItsDialog)
{
    suggestionKeepsTheClass(1000, QStringLiteral("Suggestion"));
}

// As the wide bar's: the dialog leaves the page under it as it is.
TEST_F(NavbarLiveClass, NarrowSuggestionKeepsTheClassUnderItsDialog)
{
    // The mobile bar has its own key for this entry, StudentSuggestion where the wide bar has
    // Suggestion.
    suggestionKeepsTheClass(500, QStringLiteral("StudentSuggestion"));
}

TEST_F(NavbarLiveClass, OnlyAPressThatLeavesAClassWithoutAConnectionSaysSoOnTheConsole)
{
    const QString line = QStringLiteral("Socket not connected. Resetting streams.");
    test::ConsoleCapture console;
    // A plain widget gives the presses a framed page with bars while no class is joined.
    pushWithoutAnimation(window->navigator(), new QWidget);
    test::settleEvents();
    pressEntry(QStringLiteral("Calendar"));
    test::settleEvents();
    ASSERT_EQ(topPage(), QStringLiteral("CalendarScreen"));
    pressEntry(QStringLiteral("Home"));
    test::settleEvents();
    // This has to come before the class is joined and cut off, because the line is expected on the
    // same capture later.
    EXPECT_FALSE(console.contains(line)) << "no class was open";

    joinAt(1000);
    peer.stop();
    // The client needs time to notice that the server is gone. A press before that would still
    // find the connection up and take the ordinary way of leaving.
    ASSERT_TRUE(waitUntil([] { return liveConnectionLost(); }));
    pressEntry(QStringLiteral("Calendar"));
    test::settleEvents();
    EXPECT_TRUE(console.contains(line)) << "the class's connection was down";
    // The lost connection must not hold the student on the class page: the calendar opens all the
    // same.
    EXPECT_EQ(topPage(), QStringLiteral("CalendarScreen"));
}

} // namespace
} // namespace ulvo
