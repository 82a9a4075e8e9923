#pragma once

#include "apiservices/models/mycourses/live_class_room_file.h"
#include "base/action.h"
#include "base/record_identity.h"
#include "platform/picked_file.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The state changes the form dialogs share: a field's value and message, the picked files and
// the record's stored files.
namespace ulvo::formstate {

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

// The number of the next lecture after `last` in an answer of `status`: "0" unless a 200 answer
// gave a number that can grow.
QString nextLectureNumber(int status, std::int64_t last);

QStringList namesOf(const std::vector<PlatformFile>& files);
QStringList textsOf(const std::vector<std::int64_t>& ids);

} // namespace ulvo::formstate
