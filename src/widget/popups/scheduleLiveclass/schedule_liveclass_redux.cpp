#include "widget/popups/scheduleLiveclass/schedule_liveclass_redux.h"

#include "apiservices/models/json_read.h"
#include "base/text_form.h"
#include "widget/popups/form_state_redux.h"

#include <functional>

namespace ulvo {

namespace sl = scheduleliveclass;

QString ScheduleLiveclassAppState::toString() const
{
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
                       {"isClassLoading", text::of(isClassLoading)}});
}

namespace {

using S = ScheduleLiveclassAppState;

using formstate::setValue;

template <typename A> bool setError(S& next, const Action& action, QString S::*error)
{
    return formstate::setError<A>(next, action, error, &S::isClassLoading);
}

bool reduceValues(S& n, const Action& a)
{
    return setValue<sl::UpdateLiveClassSelectedSubject>(n, a, &S::selectedSubject,
                                                        &S::selectedSubjectError) ||
           setValue<sl::UpdateLiveClassSelectedDate>(n, a, &S::selectedDate,
                                                     &S::selectedDateError) ||
           setValue<sl::UpdateLiveClassSelectedStartTime>(n, a, &S::selectedStartTime,
                                                          &S::selectedStartTimeError) ||
           setValue<sl::UpdateLiveClassSelectedEndTime>(n, a, &S::selectedEndTime,
                                                        &S::selectedEndTimeError) ||
           setValue<sl::UpdateLiveClassSelectedChapter>(n, a, &S::selectedChapter,
                                                        &S::selectedChapterError) ||
           setValue<sl::UpdateSelectedTopic>(n, a, &S::selectedTopic, &S::selectedTopicError) ||
           setValue<sl::UpdateLiveClassSelectedClassLevel>(n, a, &S::selectedClassLevel,
                                                           &S::selectedClassLevelError) ||
           setValue<sl::UpdateLiveClassSelectedCourseType>(n, a, &S::selectedCourseType,
                                                           &S::selectedCourseTypeError) ||
           setValue<sl::UpdateLiveClassAgenda>(n, a, &S::agenda, &S::agendaError) ||
           setValue<sl::UpdateLiveClassDescription>(n, a, &S::description, &S::descriptionError);
}

bool reduceErrors(S& n, const Action& a)
{
    return setError<sl::UpdateLiveClassSelectedSubjectError>(n, a, &S::selectedSubjectError) ||
           setError<sl::UpdateLiveClassSelectedDateError>(n, a, &S::selectedDateError) ||
           setError<sl::UpdateLiveClassSelectedStartTimeError>(n, a, &S::selectedStartTimeError) ||
           setError<sl::UpdateLiveClassSelectedEndTimeError>(n, a, &S::selectedEndTimeError) ||
           setError<sl::UpdateLiveClassSelectedChapterError>(n, a, &S::selectedChapterError) ||
           setError<sl::UpdateSelectedTopicError>(n, a, &S::selectedTopicError) ||
           setError<sl::UpdateLiveClassSelectedClassLevelError>(n, a,
                                                                &S::selectedClassLevelError) ||
           setError<sl::UpdateLiveClassSelectedCourseTypeError>(n, a,
                                                                &S::selectedCourseTypeError) ||
           setError<sl::UpdateLiveClassAgendaError>(n, a, &S::agendaError) ||
           setError<sl::UpdateLiveClassDescriptionError>(n, a, &S::descriptionError);
}

} // namespace

ScheduleLiveclassAppState scheduleLiveclassStateReducer(const ScheduleLiveclassAppState& state,
                                                        const Action& action)
{
    auto next = state;
    if (reduceValues(next, action) || reduceErrors(next, action) ||
        formstate::reduceClassFormLists<LiveClassFormActions>(next, action))
        return next;
    return state;
}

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
std::optional<Action> firstFailedCheck(const S& s, LiveClassRequestKind kind)
{
    const bool general = s.selectedSubject == kGeneralSubject;
    const auto subject = [&]() -> std::optional<Action> {
        if (s.selectedSubject.isEmpty())
            return sl::UpdateLiveClassSelectedSubjectError{formstate::kSelectSubject};
        return std::nullopt;
    };
    const auto courseType = [&]() -> std::optional<Action> {
        if (!general && s.selectedCourseType.isEmpty())
            return sl::UpdateLiveClassSelectedCourseTypeError{
                QStringLiteral("Please select a classtype")};
        return std::nullopt;
    };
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
    const std::vector<Check> order =
        kind == LiveClassRequestKind::Create
            ? std::vector<Check>{subject,     courseType, chapterAndTopic,
                                 dayAndTimes, classLevel, texts}
            : std::vector<Check>{subject,     classLevel,      courseType,
                                 dayAndTimes, chapterAndTopic, texts};
    for (const Check& check : order)
        if (auto failed = check())
            return failed;
    return std::nullopt;
}

// The value a chosen label carries, or none when its list does not hold it.
std::optional<QString> valueOf(const std::vector<ChapterTopicModel>& rows, const QString& label)
{
    if (const ChapterTopicModel* row = findByLabel(rows, label))
        return row->value;
    return std::nullopt;
}

} // namespace

LiveClassRequest buildLiveClassRequest(const ScheduleLiveclassAppState& s,
                                       LiveClassRequestKind kind)
{
    LiveClassRequest out;
    if (auto failed = firstFailedCheck(s, kind)) {
        out.error = std::move(failed);
        return out;
    }

    // The chapter and topic of a "GENERAL" class are hidden: one that no list holds (none was
    // chosen) goes with an empty value. Any other label the lists do not hold stops the request
    // at its field, so that no class goes out with a wrong id.
    const bool general = s.selectedSubject == kGeneralSubject;
    const std::optional<QString> subjectId = valueOf(subjectList(), s.selectedSubject);
    if (!subjectId) {
        out.error = sl::UpdateLiveClassSelectedSubjectError{formstate::kSelectSubject};
        return out;
    }
    std::optional<QString> chapterId = valueOf(chapter(), s.selectedChapter);
    if (!chapterId && !general) {
        out.error =
            sl::UpdateLiveClassSelectedChapterError{QStringLiteral("Please select a chapter")};
        return out;
    }
    std::optional<QString> topicId = valueOf(topicList(), s.selectedTopic);
    if (!topicId)
        topicId = valueOf(s.allTopics, s.selectedTopic);
    if (!topicId && !general) {
        out.error = sl::UpdateSelectedTopicError{formstate::kSelectTopic};
        return out;
    }

    MultipartUpload upload;
    auto& f = upload.fields;
    if (kind == LiveClassRequestKind::Create) {
        upload.path = QStringLiteral("/schedule-live-class/create");
    } else {
        upload.path = QStringLiteral("/schedule-live-class/update-schedule-data");
        f.emplace_back(QStringLiteral("classId"), QString::number(s.classroomId));
    }
    f.emplace_back(QStringLiteral("classType"), s.selectedCourseType);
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
    const bool muted = kind == LiveClassRequestKind::Update && s.isStudentMuted;
    f.emplace_back(QStringLiteral("muteAllStudents"), text::of(muted));
    f.emplace_back(QStringLiteral("blockStudentsCamera"), QStringLiteral("false"));
    if (kind == LiveClassRequestKind::Update && !s.deletedFileId.empty()) {
        json::Json ids = json::Json::array();
        for (const std::int64_t id : s.deletedFileId)
            ids.push_back(id);
        f.emplace_back(QStringLiteral("deletedFileIds"), QString::fromStdString(ids.dump()));
    }
    upload.files = s.pickedFiles;
    out.upload = std::move(upload);
    return out;
}

} // namespace ulvo
