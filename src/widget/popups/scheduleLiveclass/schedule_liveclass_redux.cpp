/*
 * Holds the rules of the live class form's state: how actions change it, when a lecture number can
 * be asked for, and how it becomes an upload. The reducer works on a copy and tries the value
 * actions, then the error actions, then the list actions shared with other class forms.
 * buildLiveClassRequest checks the state in an order that depends on the kind of request, turns
 * the chosen labels into backend values and fills the form fields. A failed check comes back as an
 * error action, which the same reducer can store beside its field. Nothing here sends anything or
 * touches a widget.
 */
#include "widget/popups/scheduleLiveclass/schedule_liveclass_redux.h"

#include "apiservices/models/json_read.h"
#include "base/text_form.h"
#include "widget/popups/form_state_redux.h"

#include <functional>

namespace ulvo {

namespace sl = scheduleliveclass;

QString ScheduleLiveclassAppState::toString() const
{
    // Picked files and deleted ids are first turned into string lists, the form in which text::of
    // takes them below.
    const QStringList picked = formstate::namesOf(pickedFiles);
    const QStringList deleted = formstate::textsOf(deletedFileId);
    return text::form("ScheduleLiveclassAppState",
                      {{"classroomId", text::of(classroomId)},
                       {"isEditScreen", text::of(isEditScreen)},
                       {"selectedSubject", selectedSubject},
                       {"selectedSubjectError", selectedSubjectError},
                       {"selectedDate", selectedDate},
                       {"selectedDateError", selectedDateError},
                       {"selectedStartTime", selectedStartTime},
                       {"selectedStartTimeError", selectedStartTimeError},
                       {"selectedEndTime", selectedEndTime},
                       {"selectedEndTimeError", selectedEndTimeError},
                       {"selectedChapter", selectedChapter},
                       {"selectedChapterError", selectedChapterError},
                       {"selectedTopic", selectedTopic},
                       {"selectedTopicError", selectedTopicError},
                       {"selectedClassLevel", selectedClassLevel},
                       {"selectedClassLevelError", selectedClassLevelError},
                       {"selectedCourseType", selectedCourseType},
                       {"selectedCourseTypeError", selectedCourseTypeError},
                       {"lectureNo", lectureNo},
                       {"agenda", agenda},
                       {"agendaError", agendaError},
                       {"description", description},
                       {"descriptionError", descriptionError},
                       {"allTopics", text::ofRecords(allTopics, "ChapterTopicModel")},
                       {"pickedFilesName", text::of(pickedFilesName)},
                       {"previousFiles", text::ofRecords(previousFiles, "LiveClassRoomFile")},
                       {"deletedFileId", text::of(deleted)},
                       {"pickedFiles", text::of(picked)},
                       {"isStudentMuted", text::of(isStudentMuted)},
                       {"isClassLoading", text::of(isClassLoading)},
                       {"uploadProgress", text::of(uploadProgress)}});
}

namespace {

using LiveClassState = ScheduleLiveclassAppState;

using formstate::setValue;

// Fixes isClassLoading as the loading member, so that each line in reduceErrors names just an
// action type and its error field.
template <typename A>
bool setLiveError(LiveClassState& next, const Action& action, QString LiveClassState::*error)
{
    return formstate::setError<A>(next, action, error, &LiveClassState::isClassLoading);
}

// Each setValue tries one action type and reports whether it matched; || stops at the first match,
// so an action is applied once. The value's error field is passed with it, which keeps the pair
// together: a new field needs both members here and its error action in reduceErrors. False means
// that no value action matched and `n` is left for the next group.
bool reduceValues(LiveClassState& n, const Action& a)
{
    return setValue<sl::UpdateLiveClassSelectedSubject>(n, a, &LiveClassState::selectedSubject,
                                                        &LiveClassState::selectedSubjectError) ||
           setValue<sl::UpdateLiveClassSelectedDate>(n, a, &LiveClassState::selectedDate,
                                                     &LiveClassState::selectedDateError) ||
           setValue<sl::UpdateLiveClassSelectedStartTime>(
               n, a, &LiveClassState::selectedStartTime, &LiveClassState::selectedStartTimeError) ||
           setValue<sl::UpdateLiveClassSelectedEndTime>(n, a, &LiveClassState::selectedEndTime,
                                                        &LiveClassState::selectedEndTimeError) ||
           setValue<sl::UpdateLiveClassSelectedChapter>(n, a, &LiveClassState::selectedChapter,
                                                        &LiveClassState::selectedChapterError) ||
           setValue<sl::UpdateSelectedTopic>(n, a, &LiveClassState::selectedTopic,
                                             &LiveClassState::selectedTopicError) ||
           setValue<sl::UpdateLiveClassSelectedClassLevel>(
               n, a, &LiveClassState::selectedClassLevel,
               &LiveClassState::selectedClassLevelError) ||
           setValue<sl::UpdateLiveClassSelectedCourseType>(
               n, a, &LiveClassState::selectedCourseType,
               &LiveClassState::selectedCourseTypeError) ||
           setValue<sl::UpdateLiveClassAgenda>(n, a, &LiveClassState::agenda,
                                               &LiveClassState::agendaError) ||
           setValue<sl::UpdateLiveClassDescription>(n, a, &LiveClassState::description,
                                                    &LiveClassState::descriptionError);
}

// Works like reduceValues for the actions that carry an error text. These are the actions
// firstFailedLiveCheck and buildLiveClassRequest return, so an error type missing from this chain
// would not reach its field through this function.
bool reduceErrors(LiveClassState& n, const Action& a)
{
    return setLiveError<sl::UpdateLiveClassSelectedSubjectError>(
               n, a, &LiveClassState::selectedSubjectError) ||
           setLiveError<sl::UpdateLiveClassSelectedDateError>(n, a,
                                                              &LiveClassState::selectedDateError) ||
           setLiveError<sl::UpdateLiveClassSelectedStartTimeError>(
               n, a, &LiveClassState::selectedStartTimeError) ||
           setLiveError<sl::UpdateLiveClassSelectedEndTimeError>(
               n, a, &LiveClassState::selectedEndTimeError) ||
           setLiveError<sl::UpdateLiveClassSelectedChapterError>(
               n, a, &LiveClassState::selectedChapterError) ||
           setLiveError<sl::UpdateSelectedTopicError>(n, a, &LiveClassState::selectedTopicError) ||
           setLiveError<sl::UpdateLiveClassSelectedClassLevelError>(
               n, a, &LiveClassState::selectedClassLevelError) ||
           setLiveError<sl::UpdateLiveClassSelectedCourseTypeError>(
               n, a, &LiveClassState::selectedCourseTypeError) ||
           setLiveError<sl::UpdateLiveClassAgendaError>(n, a, &LiveClassState::agendaError) ||
           setLiveError<sl::UpdateLiveClassDescriptionError>(n, a,
                                                             &LiveClassState::descriptionError);
}

} // namespace

// The groups change `next` in place and return true on a match. An action that none of them knows
// gives back the old state rather than the copy.
ScheduleLiveclassAppState scheduleLiveclassStateReducer(const ScheduleLiveclassAppState& state,
                                                        const Action& action)
{
    auto next = state;
    if (reduceValues(next, action) || reduceErrors(next, action) ||
        formstate::reduceClassFormLists<LiveClassFormActions>(next, action))
        return next;
    return state;
}

// Tells whether the state holds enough to ask for a lecture number. A general class needs only its
// level, as it has no course type to choose. Another subject needs both: with a level set but an
// empty course type the answer is false, and it turns true once the course type is chosen.
bool canAskLectureNumber(const ScheduleLiveclassAppState& state)
{
    if (state.selectedSubject.isEmpty())
        return false;
    if (state.selectedSubject == kGeneralSubject)
        return !state.selectedClassLevel.isEmpty();
    return !state.selectedClassLevel.isEmpty() && !state.selectedCourseType.isEmpty();
}

namespace {

// The first check that fails, in the request's own order.
std::optional<Action> firstFailedLiveCheck(const LiveClassState& s, LiveClassRequestKind kind)
{
    // The checks below are lambdas that return the error action for their field, or nullopt when
    // they pass. They capture `s` and `general` by reference, which holds because they all run
    // before this function returns. They test for empty text only; whether a label is in its list
    // is checked in buildLiveClassRequest.
    const bool general = s.selectedSubject == kGeneralSubject;
    const auto subject = [&]() -> std::optional<Action> {
        if (s.selectedSubject.isEmpty())
            return sl::UpdateLiveClassSelectedSubjectError{formstate::kSelectSubject};
        return std::nullopt;
    };
    // The course type is hidden for a general class, so an empty one must not stop the request:
    // the user would have no field to correct.
    const auto courseType = [&]() -> std::optional<Action> {
        if (!general && s.selectedCourseType.isEmpty())
            return sl::UpdateLiveClassSelectedCourseTypeError{
                QStringLiteral("Please select a classtype")};
        return std::nullopt;
    };
    // The chapter comes before the topic, so with both empty only the chapter's error is returned.
    const auto chapterAndTopic = [&]() -> std::optional<Action> {
        if (general)
            return std::nullopt;
        if (s.selectedChapter.isEmpty())
            return sl::UpdateLiveClassSelectedChapterError{
                QStringLiteral("Please select a chapter")};
        if (s.selectedTopic.isEmpty())
            return sl::UpdateSelectedTopicError{formstate::kSelectTopic};
        return std::nullopt;
    };
    // One error at a time: with the date and both times empty, the date is reported, and the start
    // time only after the date is filled.
    const auto dayAndTimes = [&]() -> std::optional<Action> {
        if (s.selectedDate.isEmpty())
            return sl::UpdateLiveClassSelectedDateError{QStringLiteral("Please select a date")};
        if (s.selectedStartTime.isEmpty())
            return sl::UpdateLiveClassSelectedStartTimeError{
                QStringLiteral("Please select a start time")};
        if (s.selectedEndTime.isEmpty())
            return sl::UpdateLiveClassSelectedEndTimeError{
                QStringLiteral("Please select a end time")};
        return std::nullopt;
    };
    const auto classLevel = [&]() -> std::optional<Action> {
        if (s.selectedClassLevel.isEmpty())
            return sl::UpdateLiveClassSelectedClassLevelError{
                QStringLiteral("Please select a classlevel")};
        return std::nullopt;
    };
    const auto texts = [&] { return formstate::failedTextCheck<LiveClassFormActions>(s); };

    using Check = std::function<std::optional<Action>()>;
    // The order decides which field gets the error. With physics chosen and everything else empty,
    // Create reports the course type, while Update reports the class level because that check
    // comes second there. The texts come last in both.
    const std::vector<Check> order =
        kind == LiveClassRequestKind::Create
            ? std::vector<Check>{subject,     courseType, chapterAndTopic,
                                 dayAndTimes, classLevel, texts}
            : std::vector<Check>{subject,     classLevel,      courseType,
                                 dayAndTimes, chapterAndTopic, texts};
    // Stops at the first failure, so the later checks do not run and one action at most is
    // returned.
    for (const Check& check : order)
        if (auto failed = check())
            return failed;
    return std::nullopt;
}

// The value a chosen label carries, or none when its list does not hold it.
std::optional<QString> valueOf(const std::vector<ChapterTopicModel>& rows, const QString& label)
{
    // A row whose value is empty still gives a filled optional; only a label without a row gives
    // nullopt. The callers rely on that difference to tell a missing choice from an empty value.
    if (const ChapterTopicModel* row = findByLabel(rows, label))
        return row->value;
    return std::nullopt;
}

} // namespace

// Returns either an error action or an upload, never both: each failing step returns before
// `upload` is set. The caller has to look at which one is present.
LiveClassRequest buildLiveClassRequest(const ScheduleLiveclassAppState& s,
                                       LiveClassRequestKind kind)
{
    LiveClassRequest out;
    if (auto failed = firstFailedLiveCheck(s, kind)) {
        out.error = std::move(failed);
        return out;
    }

    // The chapter and topic of a "GENERAL" class are hidden: one that no list holds (none was
    // chosen) goes with an empty value. Any other label the lists do not hold stops the request
    // at its field, so that no class goes out with a wrong id.
    const bool general = s.selectedSubject == kGeneralSubject;
    // The subject has no exception for the general class: it too must be in subjectList(), and the
    // `*subjectId` further down relies on this return.
    const std::optional<QString> subjectId = valueOf(subjectList(), s.selectedSubject);
    if (!subjectId) {
        out.error = sl::UpdateLiveClassSelectedSubjectError{formstate::kSelectSubject};
        return out;
    }
    std::optional<QString> chapterId = valueOf(chapter(), s.selectedChapter);
    // For a general class a missing row is let through and the optional stays empty; value_or
    // turns it into an empty string when the field is written.
    if (!chapterId && !general) {
        out.error =
            sl::UpdateLiveClassSelectedChapterError{QStringLiteral("Please select a chapter")};
        return out;
    }
    // The fixed list is searched first and the loaded topics only when it has no match, so a label
    // found in both gets the value from topicList().
    std::optional<QString> topicId = valueOf(topicList(), s.selectedTopic);
    if (!topicId)
        topicId = valueOf(s.allTopics, s.selectedTopic);
    if (!topicId && !general) {
        out.error = sl::UpdateSelectedTopicError{formstate::kSelectTopic};
        return out;
    }

    MultipartUpload upload;
    // A reference into `upload`, so the fields added through it belong to the upload. It must not
    // be used after `upload` is moved out at the end.
    auto& f = upload.fields;
    if (kind == LiveClassRequestKind::Create) {
        upload.path = QStringLiteral("/schedule-live-class/create");
    } else {
        upload.path = QStringLiteral("/schedule-live-class/update-schedule-data");
        // Only an update names the class it changes; the id comes from classroomId, which a new
        // class does not send.
        f.emplace_back(QStringLiteral("classId"), QString::number(s.classroomId));
    }
    // Sent as the label itself, not as an id. It can be empty for a general class, whose course
    // type is not checked.
    f.emplace_back(QStringLiteral("classType"), s.selectedCourseType);
    // Topic, chapter and subject go as a pair of backend value and label. For a general class with
    // nothing chosen both parts are empty.
    f.emplace_back(QStringLiteral("topic"),
                   choiceJson(topicId.value_or(QString()), s.selectedTopic));
    f.emplace_back(QStringLiteral("chapter"),
                   choiceJson(chapterId.value_or(QString()), s.selectedChapter));
    f.emplace_back(QStringLiteral("subject"), choiceJson(*subjectId, s.selectedSubject));
    f.emplace_back(QStringLiteral("classLevel"), s.selectedClassLevel);
    f.emplace_back(QStringLiteral("scheduledDate"), s.selectedDate);
    f.emplace_back(QStringLiteral("scheduledStartTime"), s.selectedStartTime);
    f.emplace_back(QStringLiteral("scheduledEndTime"), s.selectedEndTime);
    f.emplace_back(QStringLiteral("agenda"), s.agenda);
    f.emplace_back(QStringLiteral("lectureNo"), s.lectureNo);
    f.emplace_back(QStringLiteral("description"), s.description);
    // Muting is taken from the state for an update only. A create sends false even when
    // isStudentMuted is set.
    const bool muted = kind == LiveClassRequestKind::Update && s.isStudentMuted;
    f.emplace_back(QStringLiteral("muteAllStudents"), text::of(muted));
    f.emplace_back(QStringLiteral("blockStudentsCamera"), QStringLiteral("false"));
    // The field is left out entirely when no file was deleted, and for a create. Otherwise it is
    // one JSON array of numbers: the ids 12 and 15 give [12,15].
    if (kind == LiveClassRequestKind::Update && !s.deletedFileId.empty()) {
        json::Json ids = json::Json::array();
        for (const std::int64_t id : s.deletedFileId)
            ids.push_back(id);
        f.emplace_back(QStringLiteral("deletedFileIds"), QString::fromStdString(ids.dump()));
    }
    // Only newly picked files are uploaded. Files the class already has are not sent again; those
    // to be removed are named by id above.
    upload.files = s.pickedFiles;
    // Set last, when the fields and files are complete, since the move leaves nothing to add to.
    out.upload = std::move(upload);
    return out;
}

} // namespace ulvo
