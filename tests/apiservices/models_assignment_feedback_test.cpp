/*
 * Checks the assignment, feedback, rating and lecture number models in both directions. Replies
 * are parsed from JSON text, turned into models with fromJson, checked field by field and in
 * places written back with toJson to compare keys and their order. One table collects replies that
 * must be refused, and the last test compares the exact text of the requests.
 */
#include "apiservices/models/assignment/all_assignment_response_model.h"
#include "apiservices/models/assignment/latest_upload_assignment_response_model.h"
#include "apiservices/models/feedback/all_student_feedback_request_model.h"
#include "apiservices/models/feedback/all_student_feedback_response_model.h"
#include "apiservices/models/feedback/create_student_feedback_request_model.h"
#include "apiservices/models/feedback/create_student_feedback_response_model.h"
#include "apiservices/models/feedback/rating_topic_request_model.h"
#include "apiservices/models/feedback/rating_topic_response_model.h"
#include "apiservices/models/mycourses/get_lecture_no_request_model.h"
#include "apiservices/models/mycourses/get_lecture_no_response_model.h"
#include "apiservices/models/ratingfeedback/rating_feedback_rating_detail_response_model.h"
#include "model_checks.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;
using test::keysOf;
using test::reader;

// Two models read similar assignments but differ over files: one reads and writes AssignmentFiles,
// the other ignores that key in both directions.
TEST(Assignments, ReadWithFilesAndWithout)
{
    // The id 7.8 is cut to 7, as whole-number reads do. The second entry has no texts at all, so
    // those keys are optional, and its file list is under a key with a different first letter.
    const auto all = AllAssignmentResponseModel::fromJson(Json::parse(R"({"data": [
        {"id": 7.8, "subjectId": "1", "subjectName": "Physics", "topicId": "14",
         "topicName": "Optics", "instructorName": "Ravi", "description": "d",
         "AssignmentFiles": [{"id": 3, "key": "a/b.pdf"}]},
        {"id": 8, "assignmentFiles": [{"id": 4}]}]})"));
    ASSERT_EQ(all.data.size(), 2u);
    EXPECT_EQ(all.data[0].id, 7);
    EXPECT_EQ(all.data[0].topicId, "14");
    EXPECT_EQ(all.data[0].instructorName, "Ravi");
    ASSERT_EQ(all.data[0].assignmentFiles.size(), 1u);
    EXPECT_EQ(all.data[0].assignmentFiles[0].key, "a/b.pdf");
    EXPECT_TRUE(all.data[1].assignmentFiles.empty()); // only "AssignmentFiles" holds files
    const std::vector<std::string> keys = {"id",        "subjectId",      "subjectName",
                                           "createdAt", "updatedAt",      "topicId",
                                           "topicName", "instructorName", "description"};
    // The file list comes after the common keys. createdAt and updatedAt are expected too,
    // although the reply did not hold them: absent values are still written.
    auto withFiles = keys;
    withFiles.push_back("AssignmentFiles");
    EXPECT_EQ(keysOf(all.data[0].toJson()), withFiles);

    // AssignmentFiles is a number here, which would fail if this model read it. The read succeeds,
    // and the key is absent from what is written back.
    const auto latest = LatestUploadedAssignmentResponseModel::fromJson(
        Json::parse(R"({"data": [{"id": 2, "topicName": "Optics", "AssignmentFiles": 5}]})"));
    ASSERT_EQ(latest.data.size(), 1u);
    EXPECT_EQ(latest.data[0].topicName, "Optics");
    EXPECT_EQ(keysOf(latest.data[0].toJson()), keys);

    // A missing data key and a null one both give an empty list, in contrast to the suggestion
    // page, where data is required.
    EXPECT_TRUE(AllAssignmentResponseModel::fromJson(Json::object()).data.empty());
    EXPECT_TRUE(
        LatestUploadedAssignmentResponseModel::fromJson(Json{{"data", nullptr}}).data.empty());
}

TEST(Ratings, ReadTheRepliesAndTheTopicDetails)
{
    const auto rated =
        RatingTopicResponseModel::fromJson(Json::parse(R"({"status": true, "data": "saved"})"));
    EXPECT_TRUE(rated.status);
    EXPECT_EQ(rated.data, "saved");

    // The second detail is an empty object: it still counts as an entry and its rating becomes 0.
    // The rating 4.0 is read as the whole number 4.
    const auto detail = RatingFeedbackRatingDetailResponseModel::fromJson(Json::parse(
        R"({"topicId": "14", "topicDetails": [{"id": 1, "rating": 4.0, "topicId": "14",
             "raterId": "s1", "raterName": "Asha", "feedback": "clear"}, {}]})"));
    EXPECT_EQ(detail.topicId, "14");
    ASSERT_EQ(detail.topicDetails.size(), 2u);
    EXPECT_EQ(detail.topicDetails[0].rating, 4);
    EXPECT_EQ(detail.topicDetails[0].raterName, "Asha");
    EXPECT_EQ(detail.topicDetails[1].rating, 0);
    EXPECT_EQ(keysOf(detail.topicDetails[0].toJson()),
              (std::vector<std::string>{"id", "rating", "topicId", "raterId", "raterName",
                                        "feedback", "createdAt", "updatedAt"}));
    EXPECT_TRUE(
        RatingFeedbackRatingDetailResponseModel::fromJson(Json::object()).topicDetails.empty());
}

// Whole numbers may arrive in decimal form, so a page of 2.0 is read as 2. The first reply has an
// empty list and the second one row, which covers the paging values apart from the row's fields.
TEST(Suggestions, ReadAPageAndANewSuggestion)
{
    const auto page = AllStudentFeedbackResponseModel::fromJson(
        Json::parse(R"({"total": 25, "page": 2.0, "totalPages": 3, "message": "ok", "data": []})"));
    EXPECT_EQ(page.total, 25);
    EXPECT_EQ(page.page, 2);
    EXPECT_EQ(page.totalPages, 3);
    EXPECT_EQ(page.message, "ok");
    EXPECT_TRUE(page.data.empty());

    const auto rows = AllStudentFeedbackResponseModel::fromJson(Json::parse(
        R"({"total": 1, "page": 1, "totalPages": 1, "message": "",
            "data": [{"id": 5, "studentName": "Asha", "studentEmail": "a@x.in",
                      "feedback": "more problems"}]})"));
    ASSERT_EQ(rows.data.size(), 1u);
    EXPECT_EQ(rows.data[0].feedback, "more problems");
    EXPECT_EQ(keysOf(rows.toJson()),
              (std::vector<std::string>{"total", "page", "totalPages", "message", "data"}));

    // The reply gives only id and studentName, yet all six keys are written back, so the other
    // fields of a suggestion are optional.
    const auto created = CreateStudentFeedbackResponseModel::fromJson(
        Json::parse(R"({"message": "created", "data": {"id": 9, "studentName": "Asha"}})"));
    EXPECT_EQ(created.data.id, 9);
    EXPECT_EQ(keysOf(created.data.toJson()),
              (std::vector<std::string>{"id", "studentName", "studentEmail", "feedback",
                                        "createdAt", "updatedAt"}));
}

TEST(LectureNumber, ReadsTheLastNumber)
{
    const auto m =
        GetLectureNoResponseModel::fromJson(Json::parse(R"({"message": "", "data": 4})"));
    EXPECT_EQ(m.data, 4);
    // Compares the whole text, which fixes the order of the keys and shows that an empty message
    // is still written.
    EXPECT_EQ(m.toJson().dump(), R"({"message":"","data":4})");
}

// Optional does not mean lenient: an assignment without topicId is read, but one with a number
// there is refused. One bad entry in a list fails the whole reply instead of being skipped.
TEST(AssignmentAndFeedbackAnswers, RefuseWrongTypesMissingRequiredKeysAndBadItems)
{
    using Page = AllStudentFeedbackResponseModel;
    // The complete page that the faulty pages below are derived from. Each of them drops or spoils
    // one part, such as total or the type of totalPages.
    const char* fullPage = R"({"total": 1, "page": 1, "totalPages": 1, "message": "", "data": []})";
    // Proves the baseline is readable. If it were refused itself, the page rows below would pass
    // without showing anything about their own fault.
    ASSERT_NO_THROW(Page::fromJson(Json::parse(fullPage)));
    test::expectAllRefused({
        {"assignment topicId as number", reader<AllAssignmentResponseModel>(),
         R"({"data": [{"topicId": 7}]})"},
        {"assignment id as text", reader<LatestUploadedAssignmentResponseModel>(),
         R"({"data": [{"id": "7"}]})"},
        {"null assignment file", reader<AllAssignmentResponseModel>(),
         R"({"data": [{"AssignmentFiles": [null]}]})"},
        {"assignment files as object", reader<AllAssignmentResponseModel>(),
         R"({"data": [{"AssignmentFiles": {"id": 1}}]})"},
        {"rating without data", reader<RatingTopicResponseModel>(), R"({"status": true})"},
        {"rating data as object", reader<RatingTopicResponseModel>(),
         R"({"status": true, "data": {}})"},
        {"rating without status", reader<RatingTopicResponseModel>(), R"({"data": "x"})"},
        {"rating value as text", reader<RatingFeedbackRatingDetailResponseModel>(),
         R"({"topicDetails": [{"rating": "4"}]})"},
        {"rating topicId as number", reader<RatingFeedbackRatingDetailResponseModel>(),
         R"({"topicId": 14})"},
        {"page without total", reader<Page>(),
         R"({"page": 1, "totalPages": 1, "message": "", "data": []})"},
        {"page with null message", reader<Page>(),
         R"({"total": 1, "page": 1, "totalPages": 1, "message": null, "data": []})"},
        {"page without data", reader<Page>(),
         R"({"total": 1, "page": 1, "totalPages": 1, "message": ""})"},
        {"page count as text", reader<Page>(),
         R"({"total": 1, "page": 1, "totalPages": "1", "message": "", "data": []})"},
        {"suggestion as text", reader<Page>(),
         R"({"total": 1, "page": 1, "totalPages": 1, "message": "", "data": ["x"]})"},
        {"new suggestion with null data", reader<CreateStudentFeedbackResponseModel>(),
         R"({"message": "created", "data": null})"},
        {"new suggestion without message", reader<CreateStudentFeedbackResponseModel>(),
         R"({"data": {}})"},
        {"lecture number as text", reader<GetLectureNoResponseModel>(),
         R"({"message": "", "data": "4"})"},
        {"lecture number without message", reader<GetLectureNoResponseModel>(), R"({"data": 4})"},
    });
}

// The initialisers are positional, in the same order as the keys written. Neighbouring members of
// the same type, such as the three texts of a suggestion, can be swapped without a compile error,
// so the values differ to make that show in the text.
TEST(AssignmentAndFeedbackRequests, WriteEveryKeyInOrder)
{
    // The parentheses around the whole expression are needed: the macro would otherwise split its
    // arguments at the commas inside the braces. The topicId is written as a number here, while
    // the replies above carry it as text.
    EXPECT_EQ((RatingTopicRequestModel{4, 14, "clear"}.toJson().dump()),
              R"({"rating":4,"topicId":14,"feedback":"clear"})");
    EXPECT_EQ((AllStudentFeedbackRequestModel{10, 1, ""}.toJson().dump()),
              R"({"limit":10,"page":1,"search":""})");
    EXPECT_EQ((CreateStudentFeedbackRequestModel{"more", "a@x.in", "Asha"}.toJson().dump()),
              R"({"feedback":"more","studentEmail":"a@x.in","studentName":"Asha"})");
    // Empty texts are written as "" and not left out, so the request has the same four keys
    // whether or not its texts are filled.
    EXPECT_EQ((GetLectureNoRequestModel{"", "", "", true}.toJson().dump()),
              R"({"classLevel":"","classType":"","subjectName":"","isSoloClass":true})");
    EXPECT_EQ(
        (GetLectureNoRequestModel{"L2", "regular", "Physics", false}.toJson().dump()),
        R"({"classLevel":"L2","classType":"regular","subjectName":"Physics","isSoloClass":false})");
}

} // namespace
} // namespace ulvo
