/*
 * Builds the button for each pairing of a status with the teacher or student role, and compares
 * its label, colours, enabled state and response to a click with a table. The table is the
 * expected behaviour, so a new status needs a row there.
 */
#include "widget_window.h"

#include "widget/button/join_class_btn.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using testing::TestWindow;

struct ButtonStatusCase {
    const char* status;
    const char* teacherLabel;
    const char* studentLabel;
    QColor background;
    QColor label;
    bool enabled;
};

const QColor kGreyText{0x6B, 0x68, 0x70};
const QColor kBlue{0x3C, 0x8D, 0xBC};

// The role changes the label just for SCHEDULED and NOT_STARTED. POSTPONED gets an empty label but
// stays blue and enabled, and NOT_CONDUCTED is the one status that is disabled.
const ButtonStatusCase kCases[] = {
    {"SCHEDULED", "Start", "Join Class", kBlue, Qt::white, true},
    {"ONGOING", "Ongoing", "Ongoing", QColor(0xC1, 0xE3, 0xB6), kGreyText, true},
    {"NOT_STARTED", "Start", "Not Started", kBlue, Qt::white, true},
    {"FINISHED", "View Recording", "View Recording", QColor(0xE8, 0xE8, 0xE8), kGreyText, true},
    {"NOT_CONDUCTED", "Not Conducted", "Not Conducted", QColor(0xC4, 0xC4, 0xC4), kGreyText, false},
    {"POSTPONED", "", "", kBlue, Qt::white, true},
};

TEST(JoinClassBtn, LabelColoursAndTapFollowTheStatusForBothRoles)
{
    for (const ButtonStatusCase& c : kCases) {
        for (bool teacher : {true, false}) {
            SCOPED_TRACE(std::string(c.status) + (teacher ? " teacher" : " student"));
            int taps = 0;
            // A new window and a new counter for each pass, so no click carries over into the next
            // case.
            TestWindow window(400, 100);
            auto* button = window.add(
                new JoinClassBtn(QString::fromLatin1(c.status), teacher, [&taps] { ++taps; }));
            window.addStretch();
            ASSERT_TRUE(window.show());

            EXPECT_EQ(button->text(),
                      QString::fromLatin1(teacher ? c.teacherLabel : c.studentLabel));
            EXPECT_EQ(button->colours().background, c.background);
            EXPECT_EQ(button->colours().label, c.label);
            EXPECT_EQ(button->isEnabled(), c.enabled);
            // It spans its parent, and draws its status colour.
            EXPECT_EQ(button->width(), 400);
            EXPECT_TRUE(testing::sameColour(testing::pixelAt(button, 4), c.background));

            QTest::mouseClick(button, Qt::LeftButton);
            // A click on the disabled button must not reach the callback, so NOT_CONDUCTED stays
            // at 0.
            EXPECT_EQ(taps, c.enabled ? 1 : 0);
        }
    }
}

} // namespace
} // namespace ulvo
