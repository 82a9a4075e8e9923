#include "base/build_settings.h"
#include "data/hardcoded/topic_list.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

QStringList labels(const std::vector<ChapterTopicModel>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << r.value + QStringLiteral("=") + r.label;
    return out;
}

TEST(FixedLists, QuestionTypesAndGeneralLevelsInOrder)
{
    EXPECT_EQ(labels(pollList()), (QStringList{"poll=Poll", "mcq=MCQ", "tf=True/False"}));
    EXPECT_EQ(labels(classLevelGeneral()), (QStringList{"General_Discussion=General_Discussion",
                                                        "PTM_Discussion=PTM_Discussion"}));
    EXPECT_EQ(&pollList(), &pollList()); // built once
}

TEST(FixedLists, ClassLevelsAreTheConfiguredProgrammeCodes)
{
    QStringList expected;
    for (const auto& [code, label] : BuildSettings::current().classLevels)
        expected << code + QStringLiteral("=") + code;
    EXPECT_EQ(labels(classLevel()), expected);
    EXPECT_EQ(classLevel().size(), 4u);
}

} // namespace
} // namespace ulvo
