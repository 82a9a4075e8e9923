/*
 * Builds a stack of pages and dialogs in a Navigator and checks which routes stay and which are
 * visible after each change. Labels stand in for pages, and their object names identify them in
 * shown(), which joins the names of the visible routes from bottom to top. Pages go in with
 * Transition::None where the result is read straight after the call; the animated push is polled
 * instead.
 */
#include "app/navigator.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // isVisible() is true only when the ancestors are shown too, so shown() depends on the
        // navigator itself being on screen.
        nav.resize(800, 600);
        nav.show();
    }
    QLabel* page(const char* name)
    {
        auto* l = new QLabel(QString::fromLatin1(name));
        l->setObjectName(QString::fromLatin1(name));
        return l;
    }
    // Visibility is asked of the route's widget, the name comes from its content. A route whose
    // content is null is skipped, not dereferenced.
    static QString shown(const Navigator& n)
    {
        QStringList names;
        for (const auto& r : n.routes())
            if (r.content && r.widget->isVisible())
                names << r.content->objectName();
        return names.join(u',');
    }
    Navigator nav;
};

TEST_F(NavigatorTest, DialogUnderAPushedPageComesBackWhenThePageIsPopped)
{
    nav.push(page("home"), Transition::None);
    const auto dialog = nav.showDialog(page("rating"));
    EXPECT_EQ(shown(nav), QStringLiteral("home,rating"));
    // A dialog leaves the page below it visible, but a page covers both, so the pop has to bring
    // back two routes.
    nav.push(page("details"), Transition::None);
    EXPECT_EQ(shown(nav), QStringLiteral("details"));
    EXPECT_TRUE(nav.pop());
    EXPECT_EQ(shown(nav), QStringLiteral("home,rating"));
    EXPECT_TRUE(nav.contains(dialog));
}

TEST_F(NavigatorTest, StackReplacementRemovesDialogsToo)
{
    nav.push(page("home"), Transition::None);
    const auto dialog = nav.showDialog(page("expired"), {.dismissible = false});
    // The dialog is not dismissible, yet it goes with the rest: the flag does not protect a route
    // from a stack replacement.
    nav.pushAndRemoveUntil(page("login"), Transition::None);
    ASSERT_EQ(nav.routes().size(), 1u);
    EXPECT_FALSE(nav.contains(dialog));
    EXPECT_EQ(shown(nav), QStringLiteral("login"));
    EXPECT_FALSE(nav.pop()); // nothing below
}

TEST_F(NavigatorTest, ReplacementAndRemovalByHandle)
{
    nav.push(page("a"), Transition::None);
    nav.push(page("b"), Transition::None);
    const auto confirm = nav.showDialog(page("confirm"));
    nav.showDialog(page("spinner"), {.dismissible = false});
    // Closing the confirmation by its handle leaves the dialog above it.
    EXPECT_TRUE(nav.removeRoute(confirm));
    EXPECT_FALSE(nav.removeRoute(confirm));
    EXPECT_EQ(shown(nav), QStringLiteral("b,spinner"));
    // Takes the spinner off, leaving a and b. The replacement then swaps b for c, so the count
    // stays at 2.
    nav.pop();
    nav.pushReplacement(page("c"), Transition::None);
    EXPECT_EQ(nav.routes().size(), 2u);
    EXPECT_EQ(shown(nav), QStringLiteral("c"));
}

TEST_F(NavigatorTest, BarrierTapClosesOnlyDismissibleDialogs)
{
    nav.push(page("home"), Transition::None);
    auto* content = page("sheet");
    // Kept small in the 800 by 600 navigator so that the click at (5, 5) meets the barrier and not
    // the content.
    content->setFixedSize(100, 50);
    nav.showDialog(content, {.dismissible = false});
    QTest::mouseClick(nav.topWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(nav.routes().size(), 2u);
    // pop() closes what the tap could not, so the second half starts again from one route.
    nav.pop();
    auto* closable = page("closable");
    closable->setFixedSize(100, 50);
    nav.showDialog(closable);
    QTest::mouseClick(nav.topWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(nav.routes().size(), 1u);
}

TEST_F(NavigatorTest, AnimatedPushEndsWithOnlyTheNewPageShown)
{
    nav.push(page("home"), Transition::None);
    // Created after the first push, so it counts the signal of the animated push alone.
    QSignalSpy spy(&nav, &Navigator::routesChanged);
    nav.push(page("next"), Transition::BottomToTop);
    EXPECT_EQ(spy.count(), 1);
    // Waits up to 200 × 10 ms = 2 s, ten times the slide, and stops as soon as home is hidden.
    for (int i = 0; i < 200 && shown(nav) != QStringLiteral("next"); ++i)
        QTest::qWait(10); // the slide takes 200 ms
    EXPECT_EQ(shown(nav), QStringLiteral("next"));
    EXPECT_EQ(nav.currentPage()->pos(), QPoint(0, 0));
}

TEST_F(NavigatorTest, ADialogClosingItselfFromInsideIsForgotten)
{
    nav.push(page("home"), Transition::None);
    auto* content = new QWidget;
    auto* button = new QLabel(content);
    nav.showDialog(content);
    // The label is a child of the content, so the route has to be found from a widget inside it.
    EXPECT_TRUE(nav.removeRouteOf(button));
    EXPECT_EQ(nav.routes().size(), 1u);
}

} // namespace
} // namespace ulvo
