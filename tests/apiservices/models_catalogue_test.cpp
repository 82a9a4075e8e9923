/*
 * Checks how the catalogue models move between JSON and C++ values. One set of typed tests runs
 * against three answer types, which must read ids and names alike, fall back to defaults for
 * absent or null fields, and refuse a value of the wrong type. The plain test at the end goes the
 * other way: it builds request models by hand and pins the keys they write and their order.
 */
#include "apiservices/models/library/all_topic_for_chapter_request_model.h"
#include "apiservices/models/library/all_topics_for_subject_request_model.h"
#include "apiservices/models/library/all_topics_for_subject_response_model.h"
#include "apiservices/models/mycourses/all_subjects_request_model.h"
#include "apiservices/models/mycourses/all_subjects_response_model.h"
#include "apiservices/models/mycourses/physics_course_topics_request_model.h"
#include "apiservices/models/mycourses/physics_course_topics_response_model.h"
#include "model_checks.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;
using test::keysOf;
using test::reader;

// The three catalogue answers share one shape; each must read it alike.
template <typename Answer> class CatalogueAnswer : public ::testing::Test {
};
using Answers = ::testing::Types<AllSubjectsResponseModel, PhysicsCourseTopicsResponseModel,
                                 AllTopicsForSubjectResponseModel>;
// A further answer type joins by being added to Answers; it then has to offer status,
// response_message and a result list of id and name, since the tests below use these members
// through TypeParam.
TYPED_TEST_SUITE(CatalogueAnswer, Answers);

TYPED_TEST(CatalogueAnswer, ReadsIdsAsTextsInOrderAndKeepsDuplicates)
{
    const auto m = TypeParam::fromJson(Json::parse(
        R"({"status": true, "response_message": "found", "extra": 1,
            "result": [{"id": "3", "name": "optics"}, {}, {"id": "3", "name": "Optics II"}]})"));
    EXPECT_TRUE(m.status);
    EXPECT_EQ(m.response_message, "found");
    ASSERT_EQ(m.result.size(), 3u);
    EXPECT_EQ(m.result[0].id, "3");
    EXPECT_EQ(m.result[0].name, "optics"); // case kept as sent
    EXPECT_TRUE(m.result[1].id.isEmpty() && m.result[1].name.isEmpty());
    EXPECT_EQ(m.result[2].name, "Optics II");
    // The text is compared whole, so key order counts: extra is gone, and the entry read from {}
    // comes back with both texts present and empty.
    EXPECT_EQ(m.toJson().dump(),
              R"({"status":true,"response_message":"found","result":[{"id":"3","name":"optics"},)"
              R"({"id":"","name":""},{"id":"3","name":"Optics II"}]})");
}

TYPED_TEST(CatalogueAnswer, MissingOrNullFieldsTakeTheirDefaults)
{
    const auto empty = TypeParam::fromJson(Json::object());
    EXPECT_FALSE(empty.status);
    EXPECT_TRUE(empty.response_message.isEmpty());
    EXPECT_TRUE(empty.result.empty());

    const auto nullResult = TypeParam::fromJson(Json::parse(R"({"status": true, "result": null})"));
    EXPECT_TRUE(nullResult.status);
    EXPECT_TRUE(nullResult.result.empty());
}

TYPED_TEST(CatalogueAnswer, RefusesWrongTypes)
{
    // Absent fields are accepted, so each body here fails through its one wrong value alone.
    test::expectAllRefused({
        {"id as number", reader<TypeParam>(), R"({"result": [{"id": 3, "name": "Optics"}]})"},
        {"name as number", reader<TypeParam>(), R"({"result": [{"id": "3", "name": 1}]})"},
        {"entry as text", reader<TypeParam>(), R"({"result": ["Optics"]})"},
        {"null entry", reader<TypeParam>(), R"({"result": [null]})"},
        {"result as object", reader<TypeParam>(), R"({"result": {"id": "3"}})"},
        {"status as number", reader<TypeParam>(), R"({"status": 1})"},
        {"status as text", reader<TypeParam>(), R"({"status": "true"})"},
        {"message as flag", reader<TypeParam>(), R"({"response_message": false})"},
    });
}

TEST(CatalogueRequests, WriteTheServiceKeyFirst)
{
    EXPECT_EQ(AllSubjectsRequestModel{"K"}.toJson().dump(), R"({"secret_key":"K"})");
    EXPECT_EQ(PhysicsCourseTopicsRequestModel{"K"}.toJson().dump(), R"({"secret_key":"K"})");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
    // the one-field models above need none.
    EXPECT_EQ((AllTopicsForSubjectRequestModel{"K", "1"}.toJson().dump()),
              R"({"secret_key":"K","subject_id":"1"})");
    const Json chapter = AllTopicsForChapterRequestModel{"K", "12"}.toJson();
    EXPECT_EQ(keysOf(chapter), (std::vector<std::string>{"secret_key", "chapter_id"}));
    EXPECT_EQ(chapter["chapter_id"], "12");
}

} // namespace
} // namespace ulvo
