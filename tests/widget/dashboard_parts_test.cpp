/*
 * Widget tests that place a dashboard card and a donut chart in test windows of chosen sizes and
 * check the resulting sizes, texts and clicks. Each test runs through a table of sizes and builds
 * a new window per row, so no widget carries over from one size to the next. Widgets are added
 * before the window is shown and measured after it, because their final size comes from the
 * laid-out window.
 */
#include "widget_window.h"

#include "widget/card/latest_assignment_card.h"
#include "widget/chart/donut_view.h"
#include "widget/style/elided_label.h"

#include <QChart>
#include <QPieSeries>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using testing::TestWindow;

TEST(LatestAssignmentCard, ShowsTheRecordAndTakesItsShareOfTheWindow)
{
    const LatestAssignmentCardModel row{"42", "Electrostatics", "7", "Ms Iyer", "Read it all"};
    struct Case {
        int window;
        int width;
    };
    // 1000 and 601 give the card a fifth of the window (601 / 5 = 120.2, so 120), while 600 gives
    // it three fifths (360). The neighbouring 601 and 600 pin where the share changes.
    for (const Case c : {Case{1000, 200}, Case{601, 120}, Case{600, 360}}) {
        SCOPED_TRACE(c.window);
        TestWindow window(c.window);
        QWidget* tappedFrom = nullptr;
        int taps = 0;
        auto* card = new LatestAssignmentCard(row, nullptr, [&](QWidget* from) {
            tappedFrom = from;
            ++taps;
        });
        window.add(card);
        window.addStretch();
        ASSERT_TRUE(window.show());
        EXPECT_EQ(card->width(), c.width);
        EXPECT_EQ(card->titleLabel()->text(), QStringLiteral("Electrostatics"));
        EXPECT_EQ(card->subtitleLabel()->text(), QStringLiteral("Ms Iyer"));
        EXPECT_EQ(card->descriptionLabel()->text(), QStringLiteral("Read it all"));
        EXPECT_EQ(card->descriptionLabel()->maxLines(), 2);
        EXPECT_EQ(card->viewDetailsButton()->text(), QStringLiteral("View Details"));
        // "View Details" does what the page gave, from the card when it has no context.
        QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
        EXPECT_EQ(taps, 1);
        EXPECT_EQ(tappedFrom, card);

        // In a vertical list it spans the list instead.
        card->setSpansParent(true);
        QApplication::processEvents();
        EXPECT_EQ(card->width(), c.window);
    }
}

TEST(DonutView, KeepsItsRingSizesAndShrinksBothAlikeWhenSmall)
{
    struct Case {
        int side;
        qreal outer;
        qreal hole;
    };
    // The full ring needs a radius of 50 + 40 = 90, so a side of 180 just holds it. At 90 both
    // radii halve, to 45 and 25.
    for (const Case c : {Case{300, 90, 50}, Case{180, 90, 50}, Case{90, 45, 25}}) {
        SCOPED_TRACE(c.side);
        TestWindow window(c.side, c.side);
        auto* donut = window.add(new DonutView({.ringWidth = 40, .holeRadius = 50}));
        donut->setSections({{1, Qt::red, {}}, {3, Qt::blue, {}}});
        ASSERT_TRUE(window.show());
        const QRectF area = donut->chart()->plotArea();
        const qreal side = std::min(area.width(), area.height());
        // Qt gives both sizes as a fraction of the plot area's shorter side, as diameters, hence
        // the half.
        EXPECT_NEAR(donut->series()->pieSize() * side / 2, c.outer, 0.5);
        EXPECT_NEAR(donut->series()->holeSize() * side / 2, c.hole, 0.5);
        // 3 of 1 + 3 is 0.75.
        EXPECT_DOUBLE_EQ(donut->series()->slices()[1]->percentage(), 0.75);
        EXPECT_FALSE(donut->series()->slices()[0]->isLabelVisible()); // no title, no label

        donut->setSections({});
        EXPECT_EQ(donut->series()->count(), 0);
    }
}

} // namespace
} // namespace ulvo
