/*
 * Runs one set of checks over nine reply types whose body is a list under data. A table pairs a
 * label with a function that reads a body into the reply type and writes it out again, so the
 * tests see only JSON and never need the type itself. Three tests walk the table: one for full
 * bodies, one for missing or null fields, one for bodies that must fail.
 */
#include "apiservices/models/assignment/all_assignment_response_model.h"
#include "apiservices/models/assignment/latest_upload_assignment_response_model.h"
#include "apiservices/models/calendar/all_calendar_scheduled_data_model.h"
#include "apiservices/models/calendar/timetable_response_model.h"
#include "apiservices/models/mycourses/all_lectures_for_course_response_model.h"
#include "apiservices/models/mycourses/all_lectures_for_topic_response_model.h"
#include "apiservices/models/ratingfeedback/latest_completed_class_response_model.h"
#include "apiservices/models/soloclasses/all_solo_classes_response_model.h"
#include "apiservices/models/soloclasses/latest_solo_classes_response_model.h"
#include "model_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ulvo {
namespace {

using json::Json;
using test::keysOf;

// The replies that are a list under "data", some with a "message" before it.
struct ListReply {
    // Shown with a failure through SCOPED_TRACE; without it a failing check would not say which
    // reply it ran on.
    const char* name;
    std::function<Json(const Json&)> readAndWrite;
    bool hasMessage;
};

template <typename Reply> ListReply listReply(const char* name, bool hasMessage)
{
    // Reply is fixed when the template is instantiated, so the lambda captures nothing and fits
    // one std::function type whatever the reply. A ReadError from fromJson passes straight through
    // to the caller.
    return {name, [](const Json& j) { return Reply::fromJson(j).toJson(); }, hasMessage};
}

const std::vector<ListReply> listReplies = {
    listReply<AllAssignmentResponseModel>("all assignments", false),
    listReply<LatestUploadedAssignmentResponseModel>("latest uploads", false),
    listReply<AllSoloClassesResponseModel>("all solo classes", false),
    listReply<LatestSoloClassesResponseModel>("latest solo classes", false),
    listReply<LatestCompletedClassesResponseModel>("latest completed classes", false),
    listReply<AllCalendarScheduledDataModel>("calendar", false),
    listReply<AllLecturesForCourseResponseModel>("course lectures", true),
    listReply<AllLecturesForTopicResponseModel>("topic lectures", true),
    listReply<TimeTableResponseDataModel>("timetable", true),
};

TEST(ListReplies, WriteTheirKeysInOrderAndKeepEveryItem)
{
    for (const ListReply& c : listReplies) {
        SCOPED_TRACE(c.name);
        // The message is sent to all replies; those flagged without one must drop it, as they drop
        // extra.
        const Json out = c.readAndWrite(
            Json::parse(R"({"extra": 1, "message": "found", "data": [{"id": 1}, {}]})"));
        const std::vector<std::string> keys = c.hasMessage
                                                  ? std::vector<std::string>{"message", "data"}
                                                  : std::vector<std::string>{"data"};
        EXPECT_EQ(keysOf(out), keys);
        ASSERT_EQ(out["data"].size(), 2u);
        EXPECT_EQ(out["data"][0]["id"], 1);
        // The empty object stays as an item, with id 0, instead of being left out.
        EXPECT_EQ(out["data"][1]["id"], 0);
        if (c.hasMessage) {
            EXPECT_EQ(out["message"], "found");
        }
    }
}

TEST(ListReplies, MissingOrNullFieldsGiveTheEmptyReply)
{
    for (const ListReply& c : listReplies) {
        SCOPED_TRACE(c.name);
        for (const char* in : {R"({})", R"({"message": null, "data": null})"}) {
            const Json out = c.readAndWrite(Json::parse(in));
            // Null is not written back as null: the output holds an empty list.
            EXPECT_EQ(out["data"], Json::array());
            if (c.hasMessage) {
                EXPECT_EQ(out["message"], "");
            }
        }
    }
}

TEST(ListReplies, RefuseWrongTypes)
{
    for (const ListReply& c : listReplies) {
        SCOPED_TRACE(c.name);
        // The bodies put the fault ever deeper: the top level, data, an item, then a field within
        // an item.
        for (const char* bad : {R"([])", R"({"data": {}})", R"({"data": [1]})",
                                R"({"data": [null]})", R"({"data": [{"id": "1"}]})"})
            EXPECT_THROW(c.readAndWrite(Json::parse(bad)), json::ReadError) << bad;
        if (c.hasMessage) {
            EXPECT_THROW(c.readAndWrite(Json::parse(R"({"message": 1})")), json::ReadError);
        }
    }
}

} // namespace
} // namespace ulvo
