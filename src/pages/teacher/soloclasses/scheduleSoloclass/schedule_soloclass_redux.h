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

// The local state of the solo class form. Choices hold the chosen row's label; the ids are
// looked up only when the request is built.
struct ScheduleSoloclassAppState {
    std::int64_t soloClassRoomId = 0; // carried as given
    bool isEditScreen = false;        // carried as given
    QString selectedSubject;
    QString selectedSubjectError;
    QString selectedTopic;
    QString selectedTopicError;
    QString lectureNo;
    QString agenda;
    QString agendaError;
    QString description;
    QString descriptionError;
    RecList<ChapterTopicModel> allTopics; // the topic catalogue, from the backend
    QStringList pickedFilesName;
    RecList<LiveClassRoomFile> previousFiles; // shown and kept only, never sent
    std::vector<std::int64_t> deletedFileId;  // in order of removal, never sent
    std::vector<PlatformFile> pickedFiles;
    bool isClassLoading = false;
    int uploadProgress = 0; // the share of the upload sent, in whole percent, while loading

    bool operator==(const ScheduleSoloclassAppState&) const = default;
    QString toString() const;
};

// The form's own actions; other forms have actions of the same names in their own namespaces.
namespace schedulesoloclass {

struct UpdateSoloClassSelectedSubject {
    QString value;
};
struct UpdateSelectedTopic {
    QString value;
};
struct UpdateSoloClassAgenda {
    QString value;
};
struct UpdateSoloClassDescription {
    QString value;
};

// Each error action sets its field's message and ends the loading state.
struct UpdateSoloClassSelectedSubjectError {
    QString value;
};
struct UpdateSelectedTopicError {
    QString value;
};
struct UpdateSoloClassAgendaError {
    QString value;
};
struct UpdateSoloClassDescriptionError {
    QString value;
};

struct UpdateSoloClassLectureNo {
    QString value;
};
struct UpdateAllTopics {
    RecList<ChapterTopicModel> value;
};
struct UpdateIsClassLoading {
    bool value;
};
struct UpdateSoloClassPickedFiles {
    std::vector<PlatformFile> value;
};
struct UpdateSoloClassPickedFilesName {
    QStringList value;
};
// Drops every picked file of that name.
struct RemoveSoloClassFile {
    QString value;
};
// Drops an earlier file by its id and remembers the id.
struct RemovePreviousSoloClassFile {
    std::int64_t value;
};

} // namespace schedulesoloclass

// The solo form's actions by the part they play in every class form (formstate).
struct SoloClassFormActions {
    using LectureNo = schedulesoloclass::UpdateSoloClassLectureNo;
    using AllTopics = schedulesoloclass::UpdateAllTopics;
    using Loading = schedulesoloclass::UpdateIsClassLoading;
    using PickedFiles = schedulesoloclass::UpdateSoloClassPickedFiles;
    using PickedFilesName = schedulesoloclass::UpdateSoloClassPickedFilesName;
    using RemovePicked = schedulesoloclass::RemoveSoloClassFile;
    using RemovePrevious = schedulesoloclass::RemovePreviousSoloClassFile;
    using Agenda = schedulesoloclass::UpdateSoloClassAgenda;
    using Description = schedulesoloclass::UpdateSoloClassDescription;
    using AgendaError = schedulesoloclass::UpdateSoloClassAgendaError;
    using DescriptionError = schedulesoloclass::UpdateSoloClassDescriptionError;
};

ScheduleSoloclassAppState scheduleSoloclassStateReducer(const ScheduleSoloclassAppState& state,
                                                        const Action& action);

// The only subject whose topic can be chosen.
inline const QString kSoloPhysicsSubject = QStringLiteral("PHYSICS");

// The create request as the form sends it, or the error action of the first field that stops
// it: the checks in order, then a label that no list holds.
struct SoloClassRequest {
    std::optional<MultipartUpload> upload; // without its Authorization value
    std::optional<Action> error;
};

SoloClassRequest buildSoloClassRequest(const ScheduleSoloclassAppState& state);

} // namespace ulvo
