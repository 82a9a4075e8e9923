/*
 * Lays a short and a very long label in one row and checks that the fixed gap comes off the width
 * first, then flex factors alone divide the rest.
 */
#include "widget/style/flex_row.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <numeric>

namespace ulvo {
namespace {

QWidget* fixedHeight(int height, int textLength)
{
    // A long text asks for a wide share; it must not get one.
    auto* w = new QLabel(QString(textLength, u'x'));
    w->setFixedHeight(height);
    return w;
}

TEST(FlexRow, SharesTheWidthAfterItsGapsByFlexAndAlignsAtTheTop)
{
    QWidget row;
    auto* layout = new FlexRow(&row);
    QWidget* left = fixedHeight(40, 1);
    QWidget* right = fixedHeight(90, 300);
    layout->addWidget(left, 9);
    layout->addGap(17);
    layout->addWidget(right, 3);
    row.resize(800, 300);
    row.show();
    layout->activate();

    // 800 less the gap of 17 leaves 783; 9/12 of that is 587.25, cut to 587, and the right child
    // takes the other 196, starting at 587 + 17 = 604.
    EXPECT_EQ(left->geometry(), QRect(0, 0, 587, 40));
    EXPECT_EQ(right->geometry(), QRect(604, 0, 196, 90));
    EXPECT_EQ(layout->heightForWidth(800), 90); // the tallest child
    for (int width : {0, 17, 101, 799, 1201}) {
        const auto shares = layout->shares(width);
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), std::max(width, 17)) << width;
    }
}

} // namespace
} // namespace ulvo
