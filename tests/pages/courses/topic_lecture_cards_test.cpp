/*
 * Checks how topic lectures from the backend become lecture cards: the texts on the card, the form
 * of the date, the label of the level and the error for a date that does not read. Records are
 * written as JSON, dumped to text and decoded with fromJson before lectureCardFromTopicLecture or
 * its list form sees them. Level labels come from the current BuildSettings, so the fixture puts
 * in a table of its own and restores the old settings afterwards.
 */
#include "apiservices/models/json_read.h"
#include "base/build_settings.h"
#include "pages/common/courses/topiclecture/topic_lecture_redux.h"

#include <gtest/gtest.h>

#include <string>

namespace ulvo {
namespace {

using Json = nlohmann::ordered_json;

AllLecturesForTopicResponseModelData lecture(const Json& fields = Json::object())
{
    Json record = {
        {"id", 41},
        {"roomId", "room-41"},
        {"scheduledDate", "2024-03-05"},
        {"classLevel", "level_beta"},
        {"classStatus", "FINISHED"},
        {"LiveClassRoomDetail",
         {{"lectureNo", 12}, {"topicName", "Kinematics"}, {"description", "Graphs of motion"}}}};
    // Replaces whole top-level keys, so a test that passes LiveClassRoomDetail must give all the
    // nested fields it needs.
    record.update(fields);
    return AllLecturesForTopicResponseModelData::fromJson(json::parse(record.dump()));
}

class TopicLectureCards : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildSettings settings = BuildSettings::current();
        // The key differs in case from the record's level_beta, so the card gets its label just
        // when the lookup ignores case.
        settings.classLevels = {{QStringLiteral("Level_Beta"), QStringLiteral("Level Beta")}};
        m_previous = BuildSettings::setCurrent(settings);
    }
    void TearDown() override { BuildSettings::setCurrent(m_previous); }

private:
    BuildSettings m_previous;
};

TEST_F(TopicLectureCards, ALectureBecomesItsCard)
{
    const LectureCardModel card = lectureCardFromTopicLecture(lecture());
    EXPECT_EQ(card,
              LectureCardModel(QStringLiteral("41"), QStringLiteral("room-41"),
                               QStringLiteral("Lecture 12"), QString(),
                               QStringLiteral("Graphs of motion"), QStringLiteral("Kinematics"),
                               QStringLiteral("05/03/2024"), QStringLiteral("Level Beta")));
    // The card's own fields are the ones every view and writer reads.
    const ULVOCardModel& asCard = card;
    EXPECT_EQ(asCard.id, QStringLiteral("41"));
    EXPECT_EQ(asCard.name, QStringLiteral("Lecture 12"));
}

TEST_F(TopicLectureCards, DatesAreShownByTheirDayAndTheUtcDayWhenTheyCarryAZone)
{
    // A time with an offset is taken in UTC: 02:00 at +05:30 is 20:30 on the day before, hence
    // 04/03. Without a zone the day stays as sent.
    const struct {
        const char* sent;
        const char* shown;
    } cases[] = {
        {"2024-03-05T10:30:00", "05/03/2024"},
        {"2024-03-05T23:30:00Z", "05/03/2024"},
        {"2024-03-05T02:00:00+05:30", "04/03/2024"},
        {"20240305", "05/03/2024"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lectureCardFromTopicLecture(lecture({{"scheduledDate", c.sent}})).scheduledDate,
                  QString::fromUtf8(c.shown))
            << c.sent;
}

TEST_F(TopicLectureCards, AnUnknownLevelHasNoLabelAndAMissingDetailGivesLectureZero)
{
    Json bare = {{"id", 3}, {"scheduledDate", "2024-01-01"}, {"classLevel", "Unknown"}};
    const LectureCardModel card = lectureCardFromTopicLecture(
        AllLecturesForTopicResponseModelData::fromJson(json::parse(bare.dump())));
    EXPECT_EQ(card.classLevel, QString());
    EXPECT_EQ(card.name, QStringLiteral("Lecture 0"));
    EXPECT_EQ(card.topicName, QString());
}

TEST_F(TopicLectureCards, OneDateThatDoesNotReadFailsTheWholeList)
{
    EXPECT_EQ(lectureCardsFromTopicLectures({lecture({{"id", 1}}), lecture({{"id", 2}})}).size(),
              2u);
    // 2024-13-01 has the right shape but no such month, and the card's own day-first form is not
    // accepted as input. The first lecture of the pair reads, so the throw shows that no shortened
    // list comes back.
    for (const char* bad : {"", "05/03/2024", "2024-13-01", "tomorrow"})
        EXPECT_THROW(lectureCardsFromTopicLectures(
                         {lecture({{"id", 1}}), lecture({{"scheduledDate", bad}})}),
                     json::ReadError)
            << bad;
}

} // namespace
} // namespace ulvo
