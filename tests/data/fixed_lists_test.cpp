#include "base/build_settings.h"
#include "data/hardcoded/topic_list.h"
#include "utils/class_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace ulvo {
namespace {

struct NamedList {
    const char* name;
    const std::vector<ChapterTopicModel>& (*rows)();
};

const NamedList kLists[] = {
    {"subjectList", subjectList}, {"soloClassSubjectList", soloClassSubjectList},
    {"chapter", chapter},         {"topicList", topicList},
    {"classType", classType},     {"pollList", pollList},
    {"classLevel", classLevel},   {"classLevelGeneral", classLevelGeneral},
};

// The forms show the labels and look the chosen row up again by its label before they send its
// value: a label given twice would send the other row's value, and a row that moved would leave
// the form pointing at nothing.
TEST(FixedLists, EveryShownLabelLeadsBackToItsOwnRow)
{
    for (const NamedList& list : kLists) {
        SCOPED_TRACE(list.name);
        const auto& rows = list.rows();
        EXPECT_FALSE(rows.empty());
        for (const ChapterTopicModel& row : rows) {
            EXPECT_FALSE(row.label.isEmpty()) << row.value.toStdString();
            EXPECT_EQ(findByLabel(list.rows(), row.label), &row) << row.label.toStdString();
        }
    }
}

// The scheduling form offers and sends each configured programme code itself; the class lists
// then show the code's configured label.
TEST(FixedLists, ClassLevelsAreTheConfiguredProgrammeCodesAndShowTheirLabels)
{
    const auto& configured = BuildSettings::current().classLevels;
    const auto& rows = classLevel();
    ASSERT_EQ(rows.size(), configured.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].value, configured[i].first);
        EXPECT_EQ(rows[i].label, configured[i].first);
        EXPECT_EQ(ClassLevel::getValueFromName(rows[i].value), configured[i].second);
    }
    // Of the general subject's levels only the discussion has a label in the class lists.
    ASSERT_EQ(classLevelGeneral().size(), 2u);
    EXPECT_EQ(ClassLevel::getValueFromName(classLevelGeneral()[0].value),
              QStringLiteral("General_Discussion"));
    EXPECT_TRUE(ClassLevel::getValueFromName(classLevelGeneral()[1].value).isEmpty());
}

TEST(FixedLists, TopicListHoldsTheFiftyOneTopicsByLabelWithTheirBlanks)
{
    const auto& rows = topicList();
    ASSERT_EQ(rows.size(), 51u);

    std::set<int> ids;
    for (const auto& r : rows) {
        bool ok = false;
        ids.insert(r.value.toInt(&ok));
        EXPECT_TRUE(ok) << r.value.toStdString();
    }
    std::set<int> expected;
    for (int id = 1; id <= 54; ++id) {
        if (id != 20 && id != 45 && id != 47)
            expected.insert(id);
    }
    EXPECT_EQ(ids, expected); // no id twice, none missing

    // Ordered by label, code unit by code unit.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.label, b.label, Qt::CaseSensitive) < 0;
    }));
    const auto blanks = std::count_if(rows.begin(), rows.end(),
                                      [](const auto& r) { return r.label.endsWith(u' '); });
    EXPECT_EQ(blanks, 32);
    for (const auto& r : rows)
        EXPECT_EQ(r.label, r.label.toUpper());
}

TEST(FixedLists, CourseTypesSendTheirLabels)
{
    for (const auto& r : classType())
        EXPECT_EQ(r.value, r.label);
    EXPECT_EQ(classType().size(), 2u);
}

struct LookupCase {
    const char* list;
    const std::vector<ChapterTopicModel>& (*rows)();
    const char* label;
    const char* value; // null: no row
};

class LabelLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LabelLookup, FindsTheFirstRowWithExactlyThatLabel)
{
    const LookupCase& c = GetParam();
    const ChapterTopicModel* row = findByLabel(c.rows(), QString::fromUtf8(c.label));
    if (!c.value) {
        EXPECT_EQ(row, nullptr) << c.list << " [" << c.label << "]";
        return;
    }
    ASSERT_NE(row, nullptr) << c.list << " [" << c.label << "]";
    EXPECT_EQ(row->value, QString::fromUtf8(c.value));
    EXPECT_EQ(row->label, QString::fromUtf8(c.label));
    // The row itself, not a copy: forms keep pointing at the list's row.
    const auto& rows = c.rows();
    EXPECT_TRUE(row >= rows.data() && row < rows.data() + rows.size());
}

INSTANTIATE_TEST_SUITE_P(
    FixedLists, LabelLookup,
    ::testing::Values(LookupCase{"topicList", topicList, "ALTERNATING CURRENT ", "36"},
                      LookupCase{"topicList", topicList, "ALTERNATING CURRENT", nullptr},
                      LookupCase{"topicList", topicList, "alternating current ", nullptr},
                      LookupCase{"topicList", topicList, " ALTERNATING CURRENT ", nullptr},
                      LookupCase{"topicList", topicList, "CALORIEMETRY", "18"},
                      LookupCase{"topicList", topicList, "CALORIMETRY", nullptr},
                      LookupCase{"topicList", topicList, "CALORIEMETRY ", nullptr},
                      LookupCase{"topicList", topicList, "X-RAYS", "38"},
                      LookupCase{"topicList", topicList, "", nullptr},
                      LookupCase{"subjectList", subjectList, "MATHMETICS", "2"},
                      LookupCase{"subjectList", subjectList, "MATHEMATICS", nullptr},
                      LookupCase{"subjectList", subjectList, "GENERAL", "4"},
                      LookupCase{"subjectList", subjectList, "Physics", nullptr},
                      LookupCase{"soloClassSubjectList", soloClassSubjectList, "GENERAL", nullptr},
                      LookupCase{"soloClassSubjectList", soloClassSubjectList, "CHEMISTRY", "3"},
                      LookupCase{"chapter", chapter, "HEAT & THERMODYNAMICS", "3"},
                      LookupCase{"chapter", chapter, "MODERN PHYSICS", "12"},
                      LookupCase{"pollList", pollList, "True/False", "tf"},
                      LookupCase{"classType", classType, "REGULARCLASS", "REGULARCLASS"},
                      LookupCase{"classLevelGeneral", classLevelGeneral, "PTM_Discussion",
                                 "PTM_Discussion"}));

TEST(FixedLists, LookupTakesTheFirstOfTwoRowsWithOneLabel)
{
    // The forms also look up rows they built from the backend's topics, which may repeat.
    const std::vector<ChapterTopicModel> rows{
        {QStringLiteral("7"), QStringLiteral("Optics")},
        {QStringLiteral("9"), QStringLiteral("Optics")},
    };
    EXPECT_EQ(findByLabel(rows, QStringLiteral("Optics")), &rows[0]);
    EXPECT_EQ(findByLabel({}, QStringLiteral("Optics")), nullptr);
}

TEST(FixedLists, ChoiceJsonIsValueThenLabelWithoutBlanks)
{
    EXPECT_EQ(choiceJson(QStringLiteral("1"), QStringLiteral("PHYSICS")),
              QStringLiteral(R"({"value":"1","label":"PHYSICS"})"));
    // The label goes as held, trailing blank and all.
    const ChapterTopicModel* topic = findByLabel(topicList(), QStringLiteral("DOPPLER'S EFFECT "));
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(choiceJson(topic->value, topic->label),
              QStringLiteral(R"({"value":"24","label":"DOPPLER'S EFFECT "})"));
    // Empty value, quotes, backslashes, line breaks and letters beyond ASCII stay valid JSON.
    EXPECT_EQ(choiceJson(QString(), QStringLiteral("a \"b\" \\ c\nd")),
              QStringLiteral(R"({"value":"","label":"a \"b\" \\ c\nd"})"));
    EXPECT_EQ(choiceJson(QStringLiteral("5"), QStringLiteral("Wärme ∆T")),
              QStringLiteral(R"({"value":"5","label":"Wärme ∆T"})"));
}

} // namespace
} // namespace ulvo
