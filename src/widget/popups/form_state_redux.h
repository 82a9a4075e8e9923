#pragma once

#include "apiservices/models/mycourses/live_class_room_file.h"
#include "base/action.h"
#include "base/record_identity.h"
#include "platform/picked_file.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The state changes the form dialogs share: a field's value and message, the picked files and
// the record's stored files.
namespace ulvo::formstate {

// The share of the form's upload sent so far, in whole percent (every form that uploads files).
struct UpdateUploadProgress {
    int value = 0;
};

// A value action (one with `value`): the field takes the text and its error is cleared.
template <typename A, typename S>
bool setValue(S& next, const Action& action, QString S::*field, QString S::*error)
{
    const auto* a = action.action_cast<A>();
    if (!a)
        return false;
    next.*field = a->value;
    next.*error = QString();
    return true;
}

// An error action (one with `value`): the field's message, and the loading state ends.
template <typename A, typename S>
bool setError(S& next, const Action& action, QString S::*error, bool S::*loading)
{
    const auto* a = action.action_cast<A>();
    if (!a)
        return false;
    next.*error = a->value;
    next.*loading = false;
    return true;
}

// Drops the picked file of that name from both lists.
void removePicked(QStringList& names, std::vector<PlatformFile>& files, const QString& name);

// Drops the stored file of that id and notes the id for the request. The list is a new one, so
// that the form redraws its rows.
void removeStored(RecList<LiveClassRoomFile>& files, std::vector<std::int64_t>& deletedIds,
                  std::int64_t id);

// The class forms (live and solo) name their own actions; `Form` says which of them plays each
// part the forms share: LectureNo, AllTopics, Loading, PickedFiles, PickedFilesName,
// RemovePicked, RemovePrevious, Agenda, Description, AgendaError, DescriptionError.
inline const QString kSelectSubject = QStringLiteral("Please select a subject");
inline const QString kSelectTopic = QStringLiteral("Please select a topic");

// The lecture number, the topics, the loading state and both file lists of a class form.
template <typename Form, typename S> bool reduceClassFormLists(S& n, const Action& action)
{
    if (const auto* a = action.action_cast<typename Form::LectureNo>()) {
        n.lectureNo = a->value;
    } else if (const auto* a = action.action_cast<typename Form::AllTopics>()) {
        n.allTopics = a->value;
    } else if (const auto* a = action.action_cast<typename Form::Loading>()) {
        n.isClassLoading = a->value;
    } else if (const auto* a = action.action_cast<UpdateUploadProgress>()) {
        n.uploadProgress = a->value;
    } else if (const auto* a = action.action_cast<typename Form::PickedFiles>()) {
        n.pickedFiles = a->value;
    } else if (const auto* a = action.action_cast<typename Form::PickedFilesName>()) {
        n.pickedFilesName = a->value;
    } else if (const auto* a = action.action_cast<typename Form::RemovePicked>()) {
        removePicked(n.pickedFilesName, n.pickedFiles, a->value);
    } else if (const auto* a = action.action_cast<typename Form::RemovePrevious>()) {
        removeStored(n.previousFiles, n.deletedFileId, a->value);
    } else {
        return false;
    }
    return true;
}

// The agenda and the description, the last checks of every class form.
template <typename Form, typename S> std::optional<Action> failedTextCheck(const S& s)
{
    if (s.agenda.isEmpty())
        return typename Form::AgendaError{QStringLiteral("Please enter an agenda")};
    if (s.description.isEmpty())
        return typename Form::DescriptionError{QStringLiteral("Please enter an description")};
    return std::nullopt;
}

// The number of the next lecture after `last` in an answer of `status`: "0" unless a 200 answer
// gave a number that can grow.
QString nextLectureNumber(int status, std::int64_t last);

QStringList namesOf(const std::vector<PlatformFile>& files);
QStringList textsOf(const std::vector<std::int64_t>& ids);

} // namespace ulvo::formstate
