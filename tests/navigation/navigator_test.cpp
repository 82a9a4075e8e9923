/*
 * Checks the navigator's stack of pages and dialogs: what is visible after each change, which
 * handles remain valid, where dialogs are placed and who gets the keyboard and mouse.
 * NavigatorTest gives each test a fresh navigator of 800 by 600 pixels, and shown() sums up its
 * visible routes as a string. NavigatorFocusTest adds a page and a dialog with real controls, and
 * needs an active window for the focus to mean anything. Most tests push without a transition, so
 * that the result can be checked at once.
 */
#include "navigation/navigator.h"
#include "support/pixels.h"
#include "support/wait.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

// GoogleTest builds a new fixture object for each test, so the stack starts empty and nothing
// carries over.
class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        nav.resize(800, 600);
        // isVisible() is true only inside a shown window, so without this shown() would return an
        // empty string.
        nav.show();
    }
    QLabel* page(const char* name)
    {
        // The label has no parent and is handed to the navigator. Its object name is what shown()
        // reports, so names within a test should differ.
        auto* l = new QLabel(QString::fromLatin1(name));
        l->setObjectName(QString::fromLatin1(name));
        return l;
    }
    static QString shown(const Navigator& n)
    {
        // Names are listed from the bottom of the stack up, so a dialog over its page reads
        // "home,rating". Hidden routes and routes without content are left out.
        QStringList names;
        for (const auto& r : n.routes())
            if (r.content && r.widget->isVisible())
                names << r.content->objectName();
        return names.join(u',');
    }
    Navigator nav;
};

// A pushed page hides the dialog together with the page beneath it. The dialog stays on the stack
// meanwhile, so its handle is still good after the pop.
TEST_F(NavigatorTest, DialogUnderAPushedPageComesBackWhenThePageIsPopped)
{
    nav.push(page("home"), Transition::None);
    const auto dialog = nav.showDialog(page("rating"));
    EXPECT_EQ(shown(nav), QStringLiteral("home,rating"));
    nav.push(page("details"), Transition::None);
    EXPECT_EQ(shown(nav), QStringLiteral("details"));
    EXPECT_TRUE(nav.pop());
    EXPECT_EQ(shown(nav), QStringLiteral("home,rating"));
    EXPECT_TRUE(nav.contains(dialog));
}

// Even a dialog the user cannot dismiss goes when the whole stack is replaced, as at a sign-out.
TEST_F(NavigatorTest, StackReplacementRemovesDialogsToo)
{
    nav.push(page("home"), Transition::None);
    const auto dialog = nav.showDialog(page("expired"), {.dismissible = false});
    nav.pushAndRemoveUntil(page("login"), Transition::None);
    ASSERT_EQ(nav.routes().size(), 1u);
    EXPECT_FALSE(nav.contains(dialog));
    EXPECT_EQ(shown(nav), QStringLiteral("login"));
    // The last route is never popped, and the return value says so.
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
    // A handle that was already used is refused with false and does not remove some other route.
    EXPECT_FALSE(nav.removeRoute(confirm));
    EXPECT_EQ(shown(nav), QStringLiteral("b,spinner"));
    // pop() closes the spinner although it is not dismissible; that option limits the user, not
    // the code.
    nav.pop();
    // Only the top page is exchanged: a, b becomes a, c, so the count stays at two.
    nav.pushReplacement(page("c"), Transition::None);
    EXPECT_EQ(nav.routes().size(), 2u);
    EXPECT_EQ(shown(nav), QStringLiteral("c"));
}

TEST_F(NavigatorTest, BarrierTapClosesOnlyDismissibleDialogs)
{
    nav.push(page("home"), Transition::None);
    auto* content = page("sheet");
    // Centred in 800 by 600, the sheet starts at (350, 275), so a click at (5, 5) lands on the
    // barrier.
    content->setFixedSize(100, 50);
    nav.showDialog(content, {.dismissible = false});
    QTest::mouseClick(nav.topWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(nav.routes().size(), 2u);
    nav.pop();
    auto* closable = page("closable");
    closable->setFixedSize(100, 50);
    nav.showDialog(closable);
    // The same click as before, so only the dismissible option can explain the different result.
    QTest::mouseClick(nav.topWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(nav.routes().size(), 1u);
}

TEST_F(NavigatorTest, AnimatedPushEndsWithOnlyTheNewPageShown)
{
    nav.push(page("home"), Transition::None);
    QSignalSpy spy(&nav, &Navigator::routesChanged);
    nav.push(page("next"), Transition::BottomToTop);
    // The change is announced once, at the push itself, without waiting for the slide to end.
    EXPECT_EQ(spy.count(), 1);
    // The slide takes 200 ms.
    ASSERT_TRUE(test::waitUntil([&] { return shown(nav) == QStringLiteral("next"); }));
    // The slide moves the page, so it has to end exactly at the origin.
    EXPECT_EQ(nav.currentPage()->pos(), QPoint(0, 0));
}

TEST_F(NavigatorTest, ADialogClosingItselfFromInsideIsForgotten)
{
    nav.push(page("home"), Transition::None);
    auto* content = new QWidget;
    // The label stands for a control inside the dialog, which knows itself but not the handle of
    // its route.
    auto* button = new QLabel(content);
    nav.showDialog(content);
    EXPECT_TRUE(nav.removeRouteOf(button));
    EXPECT_EQ(nav.routes().size(), 1u);
}

// A dialog content that asks for a given size.
class Sized : public QWidget {
public:
    explicit Sized(QSize hint)
        : m_hint(hint)
    {
    }
    // A plain QWidget without a layout has no valid size hint, so the wanted size is supplied
    // here.
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

QWidget* sized(QSize size)
{
    return new Sized(size);
}

// The expected rectangle is the content's geometry, which Qt gives relative to its parent widget.
struct PlacementCase {
    const char* name;
    int windowWidth;
    DialogOptions options;
    QSize content;
    QRect expected;
};

TEST_F(NavigatorTest, PlacesDialogsByTheirOptionsAndTheWindowWidth)
{
    // The standard inset is 40 pixels at the sides and 24 at top and bottom, so the largest dialog
    // in 800 by 600 is 720 by 552. A 200 by 100 dialog is centred at (800 - 200) / 2 = 300 and
    // (600 - 100) / 2 = 250. At the right edge, 800 - 40 - 300 gives 460, or 500 - 300 = 200 once
    // the inset is dropped. A width of exactly 600 already counts as narrow.
    const PlacementCase cases[] = {
        {"centred, wide: the standard inset bounds a large dialog",
         800,
         {},
         {2000, 2000},
         QRect(40, 24, 720, 552)},
        {"centred, wide: a small dialog in the middle",
         800,
         {},
         {200, 100},
         QRect(300, 250, 200, 100)},
        {"centred, exactly 600: no inset", 600, {}, {2000, 2000}, QRect(0, 0, 600, 600)},
        {"centred, 600, inset kept at every width",
         600,
         {.insetAtEveryWidth = true},
         {2000, 2000},
         QRect(40, 24, 520, 552)},
        {"right edge, wide: within the inset, full height",
         800,
         {.placement = DialogPlacement::RightEdge},
         {300, 100},
         QRect(460, 24, 300, 552)},
        {"right edge, narrow: against the edges",
         500,
         {.placement = DialogPlacement::RightEdge},
         {300, 100},
         QRect(200, 0, 300, 600)},
        {"bottom sheet: the full width at the bottom",
         800,
         {.kind = RouteKind::BottomSheet},
         {300, 200},
         QRect(0, 400, 800, 200)},
    };
    for (const auto& c : cases) {
        // The window gets its width before the dialog opens, so the placement is computed for that
        // width.
        nav.resize(c.windowWidth, 600);
        // Clearing the stack also removes the dialog of the case before, so each case starts from
        // a single page.
        nav.pushAndRemoveUntil(page("home"), Transition::None);
        auto* content = sized(c.content);
        nav.showDialog(content, c.options);
        // No events are processed in between, so the geometry has to be final when showDialog()
        // returns.
        EXPECT_EQ(content->geometry(), c.expected) << c.name;
    }
}

TEST_F(NavigatorTest, AnchoredDialogHangsUnderItsWidgetInsideTheWindowAndMayLeaveThePageUndimmed)
{
    auto* home = new QWidget;
    auto* avatar = new QPushButton(QStringLiteral("A"), home);
    // The button ends at y = 10 + 40 = 50, which is where a dialog hung under it begins.
    avatar->setGeometry(700, 10, 40, 40);
    nav.push(home, Transition::None);

    auto* under = sized({80, 50});
    nav.showDialog(under, {.placement = DialogPlacement::UnderAnchor, .anchor = avatar});
    // From x = 700, a width of 80 reaches 780 and still fits into the 800 pixels, so the left
    // edges line up.
    EXPECT_EQ(under->geometry(), QRect(700, 50, 80, 50)) << "under the widget, kept inside";
    nav.pop();

    auto* menu = sized({60, 50});
    nav.showDialog(menu, {.placement = DialogPlacement::UnderAnchor,
                          .anchor = avatar,
                          .anchorOffset = QPoint(-50, 56),
                          .dimmed = false});
    // The offset counts from the button's top left corner: 700 - 50 = 650 and 10 + 56 = 66.
    EXPECT_EQ(menu->geometry(), QRect(650, 66, 60, 50));
    // No dimming: the page shows through the barrier unchanged.
    const QImage shot = test::drawnImage(&nav);
    // The point is far from both the menu and the button, so it shows only the page and whatever
    // the barrier paints over it.
    EXPECT_TRUE(test::nearColour(shot.pixelColor(5, 300), home->palette().color(QPalette::Window)));
    // A tap outside still closes it.
    QTest::mouseClick(nav.topWidget(), Qt::LeftButton, {}, QPoint(5, 300));
    EXPECT_EQ(nav.routes().size(), 1u);
}

// A page with a field and a button, and a dialog with two buttons above it.
class NavigatorFocusTest : public NavigatorTest {
protected:
    void SetUp() override
    {
        // The base class shows the window, which must happen before it can be activated.
        NavigatorTest::SetUp();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus checks depend on this.
        QApplication::setActiveWindow(&nav);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&nav));
        auto* home = new QWidget;
        auto* col = new QVBoxLayout(home);
        field = new QLineEdit(home);
        button = new QPushButton(QStringLiteral("page"), home);
        col->addWidget(field);
        col->addWidget(button);
        // The button and the shortcut share one counter, so a single zero proves that neither got
        // through.
        QObject::connect(button, &QPushButton::clicked, [this] { ++pagePresses; });
        shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), home);
        QObject::connect(shortcut, &QShortcut::activated, [this] { ++pagePresses; });
        nav.push(home, Transition::None);
        // The focus is set after the push, so that the tests start from a known control on the
        // page.
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);

        // The dialog is only built here; each test shows it with the options it needs.
        dialog = new QWidget;
        auto* row = new QVBoxLayout(dialog);
        first = new QPushButton(QStringLiteral("first"), dialog);
        second = new QPushButton(QStringLiteral("second"), dialog);
        row->addWidget(first);
        row->addWidget(second);
    }

    QLineEdit* field = nullptr;
    QPushButton* button = nullptr;
    QShortcut* shortcut = nullptr;
    int pagePresses = 0;
    QWidget* dialog = nullptr;
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
};

TEST_F(NavigatorFocusTest, FocusMovesIntoTheDialogAndTabCyclesInsideIt)
{
    const auto id = nav.showDialog(dialog);
    EXPECT_EQ(QApplication::focusWidget(), first);
    // With two buttons, each second step wraps round. From "first", three Tabs end on "second",
    // one Backtab returns to "first", and the next goes backwards past the start to "second".
    const std::pair<Qt::Key, QPushButton*> steps[] = {
        {Qt::Key_Tab, second},    {Qt::Key_Tab, first},      {Qt::Key_Tab, second},
        {Qt::Key_Backtab, first}, {Qt::Key_Backtab, second},
    };
    for (const auto& [key, expected] : steps) {
        // The key goes to whatever has the focus now, so each step continues from the one before.
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    // Closing gives the focus back to where it was on the page.
    nav.removeRoute(id);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

// Keyboard only: Space on the page's button pushes a page, which starts at its first control;
// back on the page below, the focus is on the button again. A page without controls holds the
// focus itself, and its first Tab goes into it.
TEST_F(NavigatorFocusTest, APushedPageStartsAtItsFirstControlAndBackReturnsToTheOneThatPushedIt)
{
    auto* next = new QWidget;
    auto* col = new QVBoxLayout(next);
    // The title takes no focus, so the first control is the button after it and not the first
    // child.
    col->addWidget(new QLabel(QStringLiteral("title"), next));
    auto* control = new QPushButton(QStringLiteral("next"), next);
    col->addWidget(control);
    // This comes on top of the fixture's own connection, so a press both counts and pushes the
    // page.
    QObject::connect(button, &QPushButton::clicked, [this, next] { nav.push(next); });

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(nav.topContent(), next);
    // The page is pushed with the default transition, and the focus is expected on it at once, not
    // after an animation.
    EXPECT_EQ(QApplication::focusWidget(), control);
    ASSERT_TRUE(nav.pop());
    EXPECT_EQ(QApplication::focusWidget(), button);

    auto* bare = new QLabel(QStringLiteral("bare"));
    nav.push(bare, Transition::None);
    EXPECT_EQ(QApplication::focusWidget(), bare);
    auto* late = new QPushButton(QStringLiteral("late"), bare); // its list arrived
    // A child added to a parent that is already visible stays hidden until it is shown, and a
    // hidden widget cannot take the focus.
    late->show();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), late);
}

TEST_F(NavigatorFocusTest, ThePageUnderADialogTakesNoKeyOrMouseInput)
{
    const auto id = nav.showDialog(dialog, {.dismissible = false});
    // QTest hands the event to the named widget itself, so a barrier that merely covers the page
    // would not be enough to pass.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(field, QStringLiteral("abc"));
    QTest::keyClick(button, Qt::Key_Space);
    // The key is sent to the dialog's control, from where the page's shortcut would still be
    // reached if it were active.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(pagePresses, 0);
    EXPECT_EQ(field->text(), QString());
    // Focus put on the page from code goes back into the dialog.
    field->setFocus();
    // The focus may be moved back only once events are processed, so the check is repeated for a
    // while.
    QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));

    // The dialog itself works.
    int dialogPresses = 0;
    QObject::connect(second, &QPushButton::clicked, [&] { ++dialogPresses; });
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(dialogPresses, 1);

    // Without the dialog the page takes input again.
    nav.removeRoute(id);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(field, QStringLiteral("abc"));
    // One press and not more: the input sent while the dialog was open was dropped, not kept for
    // later.
    EXPECT_EQ(pagePresses, 1);
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
}

TEST_F(NavigatorFocusTest, EscapeClosesOnlyADismissibleDialog)
{
    nav.showDialog(dialog, {.dismissible = false});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(nav.routes().size(), 2u);
    nav.pop();
    // The fixture's dialog went with its route, so the second half needs new content.
    auto* closable = new QWidget;
    // The button gives the dialog a control to focus, and the Escape key is sent to the focused
    // widget.
    new QPushButton(QStringLiteral("x"), closable);
    nav.showDialog(closable);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(nav.routes().size(), 1u);
}

TEST_F(NavigatorTest, TellsTheIdOfEveryRemovedRoute)
{
    // The spy is attached before the first push, so no removal can be missed.
    QSignalSpy removed(&nav, &Navigator::routeRemoved);
    const auto home = nav.push(page("home"), Transition::None);
    const auto a = nav.showDialog(page("a"));
    const auto b = nav.showDialog(page("b"));
    // This takes a out from beneath b, and its id is still the one reported.
    nav.removeRoute(a);
    nav.pop();
    const auto details = nav.push(page("details"), Transition::None);
    nav.pushAndRemoveUntil(page("login"), Transition::None);
    std::vector<Navigator::RouteId> ids;
    for (const auto& args : removed)
        ids.push_back(args.at(0).value<Navigator::RouteId>());
    // The order is that of removal: a, then b, then the replaced stack from the bottom up. The id
    // of the new login page is not among them.
    EXPECT_EQ(ids, (std::vector<Navigator::RouteId>{a, b, home, details}));
}

TEST_F(NavigatorTest, PopPageLeavesADialogOnTop)
{
    nav.push(page("home"), Transition::None);
    nav.push(page("details"), Transition::None);
    const auto dialog = nav.showDialog(page("expired"), {.dismissible = false});
    EXPECT_TRUE(nav.hasOverlayOnTop());
    // popPage() refuses while a dialog is on top, where pop() would close the dialog.
    EXPECT_FALSE(nav.popPage());
    EXPECT_TRUE(nav.contains(dialog));
    nav.removeRoute(dialog);
    EXPECT_TRUE(nav.popPage());
    EXPECT_FALSE(nav.popPage()); // nothing below
    EXPECT_EQ(shown(nav), QStringLiteral("home"));
}

} // namespace
} // namespace ulvo
