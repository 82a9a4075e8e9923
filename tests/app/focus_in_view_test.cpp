#include "app/focus_in_view.h"
#include "support/layout_checks.h"
#include "support/user_actions.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace ulvo {
namespace {

// A window with a button above a scroll area whose page is taller than its view, with a field
// far down it. The button stands outside the area, so that the area's own scrolling on a focus
// move from inside it plays no part: what scrolls here is the watcher.
struct TallPage {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPushButton* outside = new QPushButton(QStringLiteral("Outside"));
    QScrollArea* area = new QScrollArea;
    QLineEdit* far = new QLineEdit;

    TallPage()
    {
        FocusInView::install();
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addSpacing(1500);
        column->addWidget(far);
        area->setWidget(page);
        area->setWidgetResizable(true);
        auto* frame = new QVBoxLayout(window.get());
        frame->addWidget(outside);
        frame->addWidget(area);
        window->resize(400, 300);
        window->show();
        QApplication::setActiveWindow(window.get());
        outside->setFocus(Qt::MouseFocusReason);
        test::settleEvents();
    }
    int scrolled() const { return area->verticalScrollBar()->value(); }
};

TEST(FocusInView, TabAndCodeBringTheFocusedControlIntoView)
{
    {
        TallPage tall;
        ASSERT_TRUE(test::pressKey(Qt::Key_Tab));
        ASSERT_EQ(QApplication::focusWidget(), tall.far);
        test::settleEvents();
        EXPECT_TRUE(test::liesWithin(tall.far, tall.area->viewport()));
    }
    {
        TallPage tall;
        tall.far->setFocus(Qt::OtherFocusReason);
        test::settleEvents();
        EXPECT_TRUE(test::liesWithin(tall.far, tall.area->viewport()));
    }
}

// Qt hands the focus on as Tab's when the focused control is hidden (a page replaced, a
// button that goes); no key was pressed, so the page stays where it is.
TEST(FocusInView, TheFocusQtHandsOnFromAHiddenControlLeavesThePageInPlace)
{
    TallPage tall;
    tall.outside->hide();
    test::settleEvents();
    ASSERT_EQ(QApplication::focusWidget(), tall.far);
    EXPECT_EQ(tall.scrolled(), 0);
    // The watcher is live: a Tab from the button back to the field reveals it (marker).
    tall.outside->show();
    tall.outside->setFocus(Qt::MouseFocusReason);
    test::settleEvents();
    ASSERT_TRUE(test::pressKey(Qt::Key_Tab));
    ASSERT_EQ(QApplication::focusWidget(), tall.far);
    test::settleEvents();
    EXPECT_TRUE(test::liesWithin(tall.far, tall.area->viewport()));
}

} // namespace
} // namespace ulvo
