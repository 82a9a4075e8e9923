/*
 * Gathers the model types into two compile-time lists and offers the helpers that turn a model
 * into seed JSON. A type's position in ReplyModels is its number: the reply target finds that
 * number from an input's first byte, and the seed writer puts the same number in front of each
 * body. MessageModels needs no number, because the socket target tries its whole list on each
 * packet argument. Seeds come from the models' own toJson, so they follow a model when its fields
 * change.
 */
#pragma once

// Every reply model the backend client reads, and the stored profile: the readers the fuzz
// targets and their seeds go through.
#include "apiservices/models/assignment/all_assignment_response_model.h"
#include "apiservices/models/assignment/delete_assignment_response_model.h"
#include "apiservices/models/assignment/latest_upload_assignment_response_model.h"
#include "apiservices/models/calendar/all_calendar_scheduled_data_model.h"
#include "apiservices/models/calendar/timetable_response_model.h"
#include "apiservices/models/examportal/exam_portal_response_model.h"
#include "apiservices/models/feedback/all_student_feedback_response_model.h"
#include "apiservices/models/feedback/create_student_feedback_response_model.h"
#include "apiservices/models/feedback/rating_topic_response_model.h"
#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "apiservices/models/library/all_topics_for_subject_response_model.h"
#include "apiservices/models/liveclass/liveclass_preview_response_model.h"
#include "apiservices/models/login/login_response_model.h"
#include "apiservices/models/mycourses/all_lectures_for_course_response_model.h"
#include "apiservices/models/mycourses/all_lectures_for_topic_response_model.h"
#include "apiservices/models/mycourses/all_subjects_response_model.h"
#include "apiservices/models/mycourses/get_lecture_no_response_model.h"
#include "apiservices/models/mycourses/live_class_room_file.h"
#include "apiservices/models/mycourses/physics_course_topics_response_model.h"
#include "apiservices/models/ratingfeedback/latest_completed_class_response_model.h"
#include "apiservices/models/ratingfeedback/rating_feedback_rating_detail_response_model.h"
#include "apiservices/models/recording/view_recording_response_model.h"
#include "apiservices/models/recording/view_solo_recording_response_model.h"
#include "apiservices/models/soloclasses/all_solo_classes_response_model.h"
#include "apiservices/models/soloclasses/latest_solo_classes_response_model.h"
#include "apiservices/models/soloclasses/soloclass_detail_response_model.h"
#include "apiservices/models/soloclasses/soloclass_topicwise_details_response_model.h"
#include "apiservices/models/tpstream/video_response_model.h"
#include "apiservices/models/upcomingclasses/all_lectures_for_upcoming_response_model.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"
#include "apiservices/models/versioncontrol/version_control_response_model.h"
#include "apiservices/reply_reader.h"
#include "socket/models/chat_message_model.h"
#include "socket/models/increase_poll_time_model.h"
#include "socket/models/leaderboard_model.h"
#include "socket/models/peers_data_model.h"
#include "socket/models/poll_data_model.h"

#include <string>
#include <tuple>

namespace ulvo::fuzz {

using ReplyModels = std::tuple<
    AllAssignmentResponseModel, AllCalendarScheduledDataModel, AllLecturesForCourseResponseModel,
    AllLecturesForTopicResponseModel, AllLecturesForUpcomingResponseModel,
    AllSoloClassesResponseModel, AllStudentFeedbackResponseModel, AllSubjectsResponseModel,
    AllTopicsForSubjectResponseModel, CreateStudentFeedbackResponseModel,
    DeleteAssignmentResponseModel, ExamPortalResponseModel, GenericOpenFileResponseModel,
    GetLectureNoResponseModel, LatestCompletedClassesResponseModel, LatestSoloClassesResponseModel,
    LatestUploadedAssignmentResponseModel, LectureDetailByRoomIdResponseModel,
    LiveClassPreviewResponseModel, LoginResponseModel, PhysicsCourseTopicsResponseModel,
    RatingFeedbackRatingDetailResponseModel, RatingTopicResponseModel, SoloClassDetailResponseModel,
    SoloclassTopicwiseDetailsResponseModel, TimeTableResponseDataModel, VersionControlResponseModel,
    VideoResponseModel, ViewRecordingResponseModel, ViewSoloRecordingResponseModel,
    LoginResponseModelResult>;

// The records that live-class events and acknowledgements carry.
using MessageModels =
    std::tuple<PeersDataModel, ChatMessageModel, QuestionMessageModel, PollDataModel,
               LeaderboardModel, LeaderBoardAnswerModel, IncreasePollTimeModel, LiveClassRoomFile>;

// Taken from the list, so a model added to ReplyModels is fuzzed and seeded without another edit.
// With the present 31 types a first byte of 33 gives 33 % 31 = 2, the third entry. Inserting or
// reordering types shifts these numbers, and a stored corpus input may then reach a different
// reader; appending changes only the modulus. One byte picks the type, so entries past the 256th
// could not be reached.
inline constexpr std::size_t kReplyModelCount = std::tuple_size_v<ReplyModels>;

// The largest reply the fuzz targets read; libFuzzer's inputs stay far below it.
inline constexpr std::size_t kReplyLimit = 1024 * 1024;

// A record as its writer gives it, with one empty item in a top-level `data` or `result` list,
// so that the seeds show the item's keys as well.
template <typename M> M filled()
{
    // The braces matter for models without a constructor of their own: a number with no
    // initializer starts at zero instead of an arbitrary value, so the seeds come out the same on
    // every run.
    M m{};
    // The check happens at compile time and M is a template parameter, so for a model with no such
    // list the push is dropped instead of failing to compile.
    if constexpr (requires { m.data.push_back({}); })
        m.data.push_back({});
    // Tested apart from `data`, not as an else: a model with both lists gets an item in each.
    // Lists inside the added item stay as its defaults leave them.
    if constexpr (requires { m.result.push_back({}); })
        m.result.push_back({});
    return m;
}

// M must be default constructible and have a toJson. Only the reply seeds use this; the message
// seeds call filled directly, since they place the JSON value inside a packet's arguments and not
// its text.
template <typename M> std::string writtenJson()
{
    return filled<M>().toJson().dump();
}

} // namespace ulvo::fuzz
