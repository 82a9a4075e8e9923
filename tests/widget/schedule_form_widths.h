#pragma once

#include "navigation/navigator.h"
#include "support/window_fixture.h"

#include <QScrollArea>
#include <QSize>

#include <gtest/gtest.h>

#include <functional>

namespace ulvo::test {

// How a scheduling form (a live class's, a solo class's) follows the window's width: its main
// button a fifth of a wide window and half of a narrow one, and no outer margin at 500.
struct ScheduleFormWidth {
    int window;
    int button;
    bool wholeWidth; // the form takes the window's whole width
};
inline constexpr ScheduleFormWidth kScheduleFormWidths[] = {
    {1200, 240, false},
    {1000, 200, false},
    {600, 300, false},
    {500, 250, true},
};

inline void expectScheduleFormFollowsTheWidth(const std::function<void(int)>& resizeWindow,
                                              const QWidget* button, const QScrollArea* content,
                                              const Navigator* nav)
{
    EXPECT_EQ(content->sizeHint(), QSize(500, 700));
    for (const ScheduleFormWidth& step : kScheduleFormWidths) {
        SCOPED_TRACE(step.window);
        resizeWindow(step.window);
        settleEvents();
        EXPECT_EQ(button->width(), step.button);
        if (step.wholeWidth) {
            EXPECT_EQ(nav->topContent()->geometry().left(), 0);
            EXPECT_EQ(nav->topContent()->width(), step.window);
        }
    }
}

} // namespace ulvo::test
