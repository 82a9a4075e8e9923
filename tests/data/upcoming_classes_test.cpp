#include "apiservices/models/cards/upcoming_lecture_card_model.h"
#include "data/hardcoded/upcoming_classes.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

TEST(UpcomingClassCategories, OneCategoryPerListOfTheAnswerInItsOrder)
{
    // Each key names one list of the answer, so the panel shows the lists in the answer's order.
    const json::Json lists = UpcomingLectureCardModel{}.toJson();
    QStringList answerKeys;
    for (const auto& [key, value] : lists.items())
        answerKeys << QString::fromStdString(key);
    QStringList keys, headings;
    for (const ClassCategory& c : classCategories()) {
        keys << c.key;
        headings << c.heading;
    }
    EXPECT_EQ(keys, answerKeys);
    EXPECT_EQ(headings,
              (QStringList{"Ongoing", "Scheduled for today", "Scheduled for week", "Completed"}));
}

} // namespace
} // namespace ulvo
