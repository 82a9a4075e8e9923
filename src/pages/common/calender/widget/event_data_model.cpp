/*
 * Converts a scheduled class from the backend's model to a calendar event, and an event to JSON.
 */
#include "pages/common/calender/widget/event_data_model.h"

#include "apiservices/models/calendar/all_calendar_scheduled_data_model.h"
#include "utils/format_time.h"

namespace ulvo::calendar {

namespace {

std::string isoText(const QDateTime& time)
{
    // The pattern writes no zone, so UTC needs its own mark: 09:05 UTC on 6 May 2024 gives
    // "2024-05-06T09:05:00.000Z", while the same local time lacks the "Z".
    QString text = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (time.timeSpec() == Qt::UTC)
        text += u'Z';
    return text.toStdString();
}

} // namespace

json::Json Event::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = id;
    j["title"] = json::str(title);
    j["classType"] = json::str(classType);
    j["classLevel"] = json::str(classLevel);
    j["start"] = isoText(start);
    j["end"] = isoText(end);
    return j;
}

std::optional<Event> Event::fromCalendarModel(const CalendarModel& model)
{
    const std::optional<IsoDateTime> start = readIsoDateTime(model.start);
    const std::optional<IsoDateTime> end = readIsoDateTime(model.end);
    // Both times must be readable; there is no event with only one of them.
    if (!start || !end)
        return std::nullopt;
    return Event{model.id,         model.title,  model.classType,
                 model.classLevel, start->value, end->value};
}

} // namespace ulvo::calendar
