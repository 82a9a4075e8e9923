/*
 * Checks how small request and reply models turn into JSON and are read back from it, using
 * literals and no network. The request test compares serialized text, so key order counts. The
 * reply tests pass parsed literals to each model's fromJson: one takes realistic answers and empty
 * objects, the other a table of answers that must end in json::ReadError. Between them they fix
 * which gaps are tolerated and which stop the read.
 */
#include "apiservices/models/assignment/delete_assignment_response_model.h"
#include "apiservices/models/calendar/all_calendar_scheduled_data_model.h"
#include "apiservices/models/calendar/timetable_response_model.h"
#include "apiservices/models/examportal/exam_portal_response_model.h"
#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "apiservices/models/tpstream/video_request_model.h"
#include "apiservices/models/tpstream/video_response_model.h"

#include <gtest/gtest.h>

#include <functional>

namespace ulvo {
namespace {

using json::Json;

TEST(VideoRequest, AViewerWithoutMobileSendsAnEmptyMovingWatermark)
{
    const Json body =
        VideoRequestModel::withWatermarks(QStringLiteral("a@b.c"), QString()).toJson();
    // Comparing dumped text rather than parsed values means that a changed key order in toJson
    // fails here. The null QString has to come out as "text":"", with the dynamic annotation still
    // in place.
    EXPECT_EQ(
        body.dump(),
        R"({"expires_after_first_usage":false,"annotations":[)"
        R"({"type":"static","text":"a@b.c","opacity":0.4,"color":"#808080","size":4,"x":40,"y":40},)"
        R"({"type":"dynamic","text":"","opacity":0.4,"color":"#808080","size":4,"interval":5000,"skip":2000}]})");
}

TEST(SmallReplies, ReadRealisticAnswers)
{
    const auto video = VideoResponseModel::fromJson(
        Json::parse(R"({"code": "x1", "playback_url": "https://play.example/e/1"})"));
    EXPECT_EQ(video.playbackUrl, QStringLiteral("https://play.example/e/1"));
    EXPECT_EQ(video.code, QStringLiteral("x1"));
    // A missing playback_url reads as an empty text, while a number under the same key throws in
    // the table further down.
    EXPECT_TRUE(VideoResponseModel::fromJson(Json::object()).playbackUrl.isEmpty());

    const auto calendar = AllCalendarScheduledDataModel::fromJson(Json::parse(R"({"data": [
        {"id": 4, "title": "Optics", "classType": "Regular", "classLevel": "Level_Beta",
         "start": "2024-05-02T16:30:00", "end": "2024-05-02T17:30:00"}]})"));
    ASSERT_EQ(calendar.data.size(), 1u);
    EXPECT_EQ(calendar.data[0].title, QStringLiteral("Optics"));
    // Times are kept as the text that came in, with no date parsing or zone shift.
    EXPECT_EQ(calendar.data[0].end, QStringLiteral("2024-05-02T17:30:00"));
    EXPECT_TRUE(AllCalendarScheduledDataModel::fromJson(Json::object()).data.empty());

    const auto timetable = TimeTableResponseDataModel::fromJson(Json::parse(
        R"({"message": "fetched", "data": [{"id": 7.0, "url": "https://files/t.pdf"}]})"));
    EXPECT_EQ(timetable.message, QStringLiteral("fetched"));
    ASSERT_EQ(timetable.data.size(), 1u);
    // The answer writes the id as 7.0, which still reads as the integer 7. The text "7" is refused
    // below.
    EXPECT_EQ(timetable.data[0].id, 7);
    EXPECT_EQ(timetable.data[0].url, QStringLiteral("https://files/t.pdf"));

    const auto refused = GenericOpenFileResponseModel::fromJson(
        Json::parse(R"({"status": false, "data": {"getUrl": "https://files/a.pdf"}})"));
    // A false status does not fail the read and data is still filled in, so a caller has to look
    // at status itself.
    EXPECT_FALSE(refused.status);
    EXPECT_EQ(refused.data.getUrl, QStringLiteral("https://files/a.pdf"));

    EXPECT_TRUE(ExamPortalResponseModel::fromJson(Json::object()).token.isEmpty());
    EXPECT_EQ(ExamPortalResponseModel::fromJson({{"token", "t0k"}}).token, QStringLiteral("t0k"));
    EXPECT_EQ(DeleteAssignmentResponseModel::fromJson({{"message", "Deleted"}}).message,
              QStringLiteral("Deleted"));
}

TEST(SmallReplies, FailOnMissingRequiredKeysAndWrongTypes)
{
    using Reader = std::function<void(const Json&)>;
    // std::function gives these lambdas one type, so readers of different models can share a
    // table. The model they read is dropped, since the throw is what counts.
    const Reader openFile = [](const Json& j) { GenericOpenFileResponseModel::fromJson(j); };
    const Reader calendar = [](const Json& j) { AllCalendarScheduledDataModel::fromJson(j); };
    const Reader timetable = [](const Json& j) { TimeTableResponseDataModel::fromJson(j); };
    const Reader video = [](const Json& j) { VideoResponseModel::fromJson(j); };
    const Reader exam = [](const Json& j) { ExamPortalResponseModel::fromJson(j); };
    const Reader remove = [](const Json& j) { DeleteAssignmentResponseModel::fromJson(j); };
    // Opening a file needs both a boolean status and a text getUrl, and nothing is coerced: "true"
    // is not true and 5 is not "5". List entries are checked one by one, so [null] fails although
    // data is an array.
    const std::pair<Reader, const char*> cases[] = {
        {openFile, R"({"status": true, "data": {}})"},
        {openFile, R"({"status": true, "data": {"getUrl": null}})"},
        {openFile, R"({"status": true})"},
        {openFile, R"({"status": true, "data": null})"},
        {openFile, R"({"data": {"getUrl": "u"}})"},
        {openFile, R"({"status": "true", "data": {"getUrl": "u"}})"},
        {openFile, R"({"status": true, "data": {"getUrl": 5}})"},
        {calendar, R"({"data": [{"title": 3}]})"},
        {calendar, R"({"data": [null]})"},
        {calendar, R"({"data": {"id": 1}})"},
        {timetable, R"({"data": [{"id": "7"}]})"},
        {timetable, R"({"message": 200})"},
        {video, R"({"playback_url": 1})"},
        {exam, R"({"token": 12345})"},
        {remove, R"({"message": false})"},
    };
    for (const auto& [read, text] : cases)
        EXPECT_THROW(read(Json::parse(text)), json::ReadError) << text;
}

} // namespace
} // namespace ulvo
