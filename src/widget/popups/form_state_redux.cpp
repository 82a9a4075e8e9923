/*
 * Helpers behind the form reducers: they edit file lists in place and turn numbers and names into
 * text.
 */
#include "widget/popups/form_state_redux.h"

#include <algorithm>
#include <limits>

namespace ulvo::formstate {

void removePicked(QStringList& names, std::vector<PlatformFile>& files, const QString& name)
{
    names.removeAll(name);
    std::erase_if(files, [&](const PlatformFile& f) { return f.name == name; });
}

void removeStored(RecList<LiveClassRoomFile>& files, std::vector<std::int64_t>& deletedIds,
                  std::int64_t id)
{
    // The id is noted even when no stored file matches, and a repeated call notes it twice.
    deletedIds.push_back(id);
    std::vector<LiveClassRoomFile> kept = files;
    std::erase_if(kept, [&](const LiveClassRoomFile& f) { return f.id == id; });
    files = std::move(kept);
}

QString nextLectureNumber(int status, std::int64_t last)
{
    // The upper bound keeps `last + 1` from overflowing: status 200 with 7 gives "8", while the
    // largest 64-bit value or a status of 404 gives "0".
    const bool usable = status == 200 && last < std::numeric_limits<std::int64_t>::max();
    return usable ? QString::number(last + 1) : QStringLiteral("0");
}

QStringList namesOf(const std::vector<PlatformFile>& files)
{
    QStringList names;
    for (const PlatformFile& f : files)
        names << f.name;
    return names;
}

QStringList textsOf(const std::vector<std::int64_t>& ids)
{
    QStringList texts;
    for (const std::int64_t id : ids)
        texts << QString::number(id);
    return texts;
}

} // namespace ulvo::formstate
