/*
 * Checks that the width of the top-level window decides, with 600 itself still counted as narrow.
 */
#include "utils/ui/extensions.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

TEST(WindowWidth, WideOnlyAboveSixHundredAndReadOnEveryCall)
{
    QWidget window;
    // Two levels down and 50 wide throughout, so its own width could not give the wide answers.
    auto* inner = new QWidget(new QWidget(&window));
    inner->resize(50, 50);
    for (auto [width, wide] : {std::pair{599, false}, {600, false}, {601, true}, {1400, true}}) {
        window.resize(width, 400);
        EXPECT_EQ(isWebOrLandScape(inner), wide) << width;
        EXPECT_EQ(ContextExtensions::isWebOrLandScape(&window), wide) << width;
    }
    EXPECT_FALSE(isWebOrLandScape(nullptr));
}

} // namespace
} // namespace ulvo
