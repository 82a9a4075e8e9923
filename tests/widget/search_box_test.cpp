/*
 * Checks the search box inside a real shown window: its width against the window's, and the text
 * it hands to its callback as keys are pressed. Each test adds the box and then a stretch, and
 * shows the window before measuring or typing.
 */
#include "widget_window.h"

#include "widget/searchbox/search_box.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using testing::TestWindow;

struct Case {
    int window;
    int box;
};

class SearchBoxWidth : public ::testing::TestWithParam<Case> {};

TEST_P(SearchBoxWidth, FifthOfAWideWindowWholeOfANarrowOne)
{
    TestWindow window(GetParam().window);
    SearchBox* box = window.add(searchBox(window.widget(), {}));
    window.addStretch();
    ASSERT_TRUE(window.show());
    EXPECT_EQ(box->width(), GetParam().box);
}

// 601 and 600 sit on either side of the switch: 601 / 5 gives 120 in whole pixels, while 600 gives
// the box the full width.
INSTANTIATE_TEST_SUITE_P(Windows, SearchBoxWidth,
                         ::testing::Values(Case{1000, 200}, Case{601, 120}, Case{600, 600},
                                           Case{400, 400}),
                         [](const auto& info) {
                             return "Width" + std::to_string(info.param.window);
                         });

TEST(SearchBox, ReportsTheWholeTextAfterEveryEditAndKeepsItAcrossAResize)
{
    TestWindow window(1000);
    QStringList reports;
    SearchBox* box =
        window.add(searchBox(window.widget(), [&reports](const QString& t) { reports << t; }));
    window.addStretch();
    ASSERT_TRUE(window.show());
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Search..."));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("ab"));
    window.resize(500);
    EXPECT_EQ(box->width(), 500);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    // Four edits give four reports. The resize between "ab" and the first Backspace adds none, and
    // clearing the last letter reports an empty string.
    EXPECT_EQ(reports, (QStringList{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("a"),
                                    QString()}));
}

} // namespace
} // namespace ulvo
