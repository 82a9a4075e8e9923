#pragma once

#include "navigation/navigator.h"
#include "support/user_actions.h"
#include "support/window_fixture.h"
#include "widget/inputField/textfield_suffix.h"
#include "widget/popups/scheduleLiveclass/schedule_liveclass.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QSize>
#include <QStringList>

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

// The live form's day, start and end show these texts, each whole (its hint too) in its field,
// inside the fields' area and none over another.
inline void expectDayAndTimesShownWhole(const ScheduleLiveClass* form, const QStringList& texts)
{
    ASSERT_EQ(texts.size(), 3);
    const TextFieldSuffix* fields[] = {form->dateField(), form->startTimeField(),
                                       form->endTimeField()};
    const QWidget* area = form->content()->viewport();
    for (int i = 0; i < 3; ++i) {
        const TextFieldSuffix* field = fields[i];
        EXPECT_EQ(field->text(), texts[i]);
        EXPECT_TRUE(textFits(field->lineEdit(), texts[i]));
        EXPECT_TRUE(textFits(field->lineEdit(), field->lineEdit()->placeholderText()));
        EXPECT_TRUE(area->rect().contains(QRect(field->mapTo(area, QPoint(0, 0)), field->size())))
            << texts[i].toStdString() << " lies outside the fields' area";
        for (int j = i + 1; j < 3; ++j)
            EXPECT_FALSE(field->geometry().intersects(fields[j]->geometry()));
    }
}

} // namespace ulvo::test
