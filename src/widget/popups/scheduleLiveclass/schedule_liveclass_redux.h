#pragma once

#include "apiservices/models/mycourses/live_class_room_file.h"
#include "apiservices/multipart_upload.h"
#include "base/action.h"
#include "base/record_identity.h"
#include "data/hardcoded/topic_list.h"
#include "platform/picked_file.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace ulvo {

// The local state of the live-class scheduling form. Choices hold the chosen row's label; the
// ids are looked up only when a request is built.
struct ScheduleLiveclassAppState {
    std::int64_t classroomId = 0;
    bool isEditScreen = false;
    QString selectedSubject;
    QString selectedSubjectError;
    QString selectedDate;
    QString selectedDateError;
    QString selectedStartTime;
    QString selectedStartTimeError;
    QString selectedEndTime;
    QString selectedEndTimeError;
    QString selectedChapter;
    QString selectedChapterError;
    QString selectedTopic;
    QString selectedTopicError;
    QString selectedClassLevel;
    QString selectedClassLevelError;
    QString selectedCourseType;
    QString selectedCourseTypeError;
    QString lectureNo;
    QString agenda;
    QString agendaError;
    QString description;
    QString descriptionError;
    RecList<ChapterTopicModel> allTopics; // the chosen chapter's topics, from the backend
    QStringList pickedFilesName;
    RecList<LiveClassRoomFile> previousFiles; // the class's files still kept
    std::vector<std::int64_t> deletedFileId;  // in order of removal
    std::vector<PlatformFile> pickedFiles;
    bool isStudentMuted = false;
    bool isClassLoading = false;
    int uploadProgress = 0; // the share of the upload sent, in whole percent, while loading

    bool operator==(const ScheduleLiveclassAppState&) const = default;
    QString toString() const;
};

// The form's own actions; other forms have actions of the same names in their own namespaces.
namespace scheduleliveclass {

struct UpdateLiveClassSelectedSubject {
    QString value;
};
struct UpdateLiveClassSelectedDate {
    QString value;
};
struct UpdateLiveClassSelectedStartTime {
    QString value;
};
struct UpdateLiveClassSelectedEndTime {
    QString value;
};
struct UpdateLiveClassSelectedChapter {
    QString value;
};
struct UpdateSelectedTopic {
    QString value;
};
struct UpdateLiveClassSelectedClassLevel {
    QString value;
};
struct UpdateLiveClassSelectedCourseType {
    QString value;
};
struct UpdateLiveClassAgenda {
    QString value;
};
struct UpdateLiveClassDescription {
    QString value;
};

// Each error action sets its field's message and ends the loading state.
struct UpdateLiveClassSelectedSubjectError {
    QString value;
};
struct UpdateLiveClassSelectedDateError {
    QString value;
};
struct UpdateLiveClassSelectedStartTimeError {
    QString value;
};
struct UpdateLiveClassSelectedEndTimeError {
    QString value;
};
struct UpdateLiveClassSelectedChapterError {
    QString value;
};
struct UpdateSelectedTopicError {
    QString value;
};
struct UpdateLiveClassSelectedClassLevelError {
    QString value;
};
struct UpdateLiveClassSelectedCourseTypeError {
    QString value;
};
struct UpdateLiveClassAgendaError {
    QString value;
};
struct UpdateLiveClassDescriptionError {
    QString value;
};

struct UpdateLiveClassLectureNo {
    QString value;
};
struct UpdateAllTopics {
    RecList<ChapterTopicModel> value;
};
struct UpdateIsClassLoading {
    bool value;
};
struct UpdateLiveClassPickedFiles {
    std::vector<PlatformFile> value;
};
struct UpdateLiveClassPickedFilesName {
    QStringList value;
};
// Drops every picked file of that name.
struct RemoveLiveClassFile {
    QString value;
};
// Drops an existing file of the class by its id and remembers the id for the update.
struct RemovePreviousLiveClassFile {
    std::int64_t value;
};

} // namespace scheduleliveclass

// The live form's actions by the part they play in every class form (formstate).
struct LiveClassFormActions {
    using LectureNo = scheduleliveclass::UpdateLiveClassLectureNo;
    using AllTopics = scheduleliveclass::UpdateAllTopics;
    using Loading = scheduleliveclass::UpdateIsClassLoading;
    using PickedFiles = scheduleliveclass::UpdateLiveClassPickedFiles;
    using PickedFilesName = scheduleliveclass::UpdateLiveClassPickedFilesName;
    using RemovePicked = scheduleliveclass::RemoveLiveClassFile;
    using RemovePrevious = scheduleliveclass::RemovePreviousLiveClassFile;
    using Agenda = scheduleliveclass::UpdateLiveClassAgenda;
    using Description = scheduleliveclass::UpdateLiveClassDescription;
    using AgendaError = scheduleliveclass::UpdateLiveClassAgendaError;
    using DescriptionError = scheduleliveclass::UpdateLiveClassDescriptionError;
};

ScheduleLiveclassAppState scheduleLiveclassStateReducer(const ScheduleLiveclassAppState& state,
                                                        const Action& action);

// The subject whose class has no chapter, topic or course type, and its own class levels.
inline const QString kGeneralSubject = QStringLiteral("GENERAL");
// The only subject whose chapter, topic and course type can be chosen.
inline const QString kPhysicsSubject = QStringLiteral("PHYSICS");

// Whether the form has what the lecture-number request needs: a subject and, for "GENERAL",
// a class level, else a class level and a course type.
bool canAskLectureNumber(const ScheduleLiveclassAppState& state);

enum class LiveClassRequestKind { Create, Update };

// A create or an update as the form sends it, or the error action of the first field that
// stops it: the checks in the request's order, then the labels the lists do not hold.
struct LiveClassRequest {
    std::optional<MultipartUpload> upload; // without its Authorization value
    std::optional<Action> error;
};

LiveClassRequest buildLiveClassRequest(const ScheduleLiveclassAppState& state,
                                       LiveClassRequestKind kind);

} // namespace ulvo
