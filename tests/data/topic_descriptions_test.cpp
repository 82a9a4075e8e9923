/*
 * Checks a fixed table of topic texts, the lookup of one text by its id, the reading of ids from
 * strings and the mapping that turns a topic into a card. The steps build on each other: the
 * mapping reads the id as a number, the number finds the text, and the card carries that text with
 * the name and the instructor. The instructor comes from settings shared by the process, so the
 * card tests run in a fixture that puts the former settings back.
 */
#include "apiservices/models/json_read.h"
#include "apiservices/models/library/all_topics_for_subject_response_model.h"
#include "apiservices/models/mycourses/physics_course_topics_response_model.h"
#include "base/build_settings.h"
#include "data/hardcoded/topic_descriptions.h"
#include "data/hardcoded/topic_list.h"

#include <gtest/gtest.h>

#include <set>

namespace ulvo {
namespace {

TEST(TopicDescriptions, OneEntryPerTopicOfTheFixedListInItsOrder)
{
    const auto& table = topicDescriptionTable();
    const auto& topics = topicList();
    // The loop uses one index for both lists, so unequal sizes must end the test here, before a
    // row is read past an end.
    ASSERT_EQ(table.size(), topics.size());
    std::set<QString> texts;
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(QString::number(table[i].id), topics[i].value) << "row " << i;
        const QString& text = table[i].text;
        EXPECT_GE(text.size(), 520) << table[i].id;
        EXPECT_LE(text.size(), 830) << table[i].id;
        EXPECT_FALSE(text.contains(u'\n')) << table[i].id; // one paragraph
        EXPECT_EQ(text, text.trimmed()) << table[i].id;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), table.size()); // each topic its own text
    // The order is also written out here, because the comparison above would still pass if both
    // lists were reordered alike.
    const std::vector<int> keys{36, 37, 44, 18, 32, 7,  5,  43, 3,  33, 24, 11, 35, 51, 31, 13, 10,
                                53, 4,  46, 9,  16, 23, 1,  14, 49, 54, 34, 2,  41, 52, 39, 48, 19,
                                40, 25, 26, 8,  17, 42, 30, 50, 22, 12, 27, 28, 15, 21, 29, 6,  38};
    std::vector<int> ids;
    for (const TopicDescription& entry : table)
        ids.push_back(entry.id);
    EXPECT_EQ(ids, keys);
    // Two calls must return the same object, not a fresh copy each time.
    EXPECT_EQ(&topicDescriptionTable(), &topicDescriptionTable());
}

TEST(TopicDescriptions, LookupByIdGivesEmptyTextForIdsWithoutEntry)
{
    EXPECT_TRUE(topicDescription(36).contains(QStringLiteral("Alternating current")));
    EXPECT_TRUE(topicDescription(38).contains(QStringLiteral("X-rays")));
    // 20, 45 and 47 are gaps between the used ids; 0, -1 and 55 lie outside their range of 1 to
    // 54.
    for (std::int64_t missing : {0, 20, 45, 47, 55, -1})
        EXPECT_TRUE(topicDescription(missing).isEmpty()) << missing;
}

TEST(TopicDescriptions, TopicIdsReadAsDecimalWholeNumbers)
{
    EXPECT_EQ(readTopicId(QStringLiteral("36")), 36);
    EXPECT_EQ(readTopicId(QStringLiteral("007")), 7);
    EXPECT_EQ(readTopicId(QStringLiteral("+5")), 5);
    EXPECT_EQ(readTopicId(QStringLiteral("-3")), -3);
    // The whole string must be a number: a blank at either end fails, and so do a digit outside
    // ASCII and a value too large for 64 bits.
    for (const char* bad :
         {"", "-", "+", "abc", "1.5", " 3", "3 ", "0x1F", "1e2", "٣", "99999999999999999999"})
        EXPECT_FALSE(readTopicId(QString::fromUtf8(bad)).has_value()) << bad;
}

class TopicToCard : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildSettings settings = BuildSettings::current();
        settings.instructorName = QStringLiteral("R. Verma");
        // setCurrent hands back the settings it replaces, and TearDown needs them.
        m_previous = BuildSettings::setCurrent(settings);
    }
    void TearDown() override { BuildSettings::setCurrent(m_previous); }

private:
    BuildSettings m_previous;
};

TEST_F(TopicToCard, CapitalisesTheNameAndTakesTheInstructorAndTheDescription)
{
    const ULVOCardModel card =
        topicToCard(QStringLiteral("36"), QStringLiteral("ALTERNATING CURRENT "));
    EXPECT_EQ(card.id, QStringLiteral("36")); // as the backend sent it
    EXPECT_EQ(card.name, QStringLiteral("Alternating current "));
    EXPECT_EQ(card.status, QStringLiteral("R. Verma"));
    EXPECT_EQ(card.description, topicDescription(36));
    EXPECT_FALSE(card.description.isEmpty());

    // The id is read as a number for the table, but the card keeps the text.
    const ULVOCardModel padded = topicToCard(QStringLiteral("07"), QStringLiteral("mOMENTUM"));
    EXPECT_EQ(padded.id, QStringLiteral("07"));
    EXPECT_EQ(padded.name, QStringLiteral("Momentum"));
    EXPECT_EQ(padded.description, topicDescription(7));
}

TEST_F(TopicToCard, AnIdWithoutEntryGivesAnEmptyDescriptionAndAnEmptyNameStaysEmpty)
{
    const ULVOCardModel card = topicToCard(QStringLiteral("20"), QString());
    EXPECT_EQ(card.id, QStringLiteral("20"));
    EXPECT_TRUE(card.name.isEmpty());
    EXPECT_EQ(card.status, QStringLiteral("R. Verma"));
    EXPECT_TRUE(card.description.isEmpty());
}

TEST_F(TopicToCard, AnIdThatIsNotAWholeNumberFailsTheMapping)
{
    // Unlike 20 above, which is a number without a text, these cannot be read as ids, so no card
    // is made at all.
    for (const char* bad : {"", "abc", "1.5", " 36"})
        EXPECT_THROW(topicToCard(QString::fromUtf8(bad), QStringLiteral("Optics")), json::ReadError)
            << bad;
}

TEST_F(TopicToCard, MapsTheRowsOfBothLegacyTopicAnswers)
{
    const auto chapterTopic = PhysicsCourseTopicsResponseModelResult::fromJson(
        json::parse(std::string(R"({"id": "31", "name": "ELECTROSTATICS "})")));
    // This row parses although its id is no number; the error is expected only later, from
    // topicToCard.
    const auto subjectTopic = AllTopicsForSubjectResponseModelResult::fromJson(
        json::parse(std::string(R"({"id": "x1", "name": "Optics"})")));

    const ULVOCardModel card = topicToCard(chapterTopic);
    EXPECT_EQ(card, ULVOCardModel(QStringLiteral("31"), QStringLiteral("Electrostatics "),
                                  QStringLiteral("R. Verma"), topicDescription(31)));
    EXPECT_THROW(topicToCard(subjectTopic), json::ReadError);
}

} // namespace
} // namespace ulvo
