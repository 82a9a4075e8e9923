#include "widget/card/ulvo_upcoming_class_mobilecard.h"

namespace ulvo {

UpcomingClassMobileCard::UpcomingClassMobileCard(const QString& key, UpcomingClass data,
                                                 bool isTeacher,
                                                 std::function<void()> getUpcomingClass,
                                                 QWidget* parent)
    : UpcomingClassCardBase(key, std::move(data), isTeacher, std::move(getUpcomingClass), parent)
{
    setObjectName(QStringLiteral("UpcomingClassMobileCard"));
    addStatusButton(column(), kButtonHeight);
}

ScheduleClassMobileBox::ScheduleClassMobileBox(QString key,
                                               const UpcomingLectureCardModel& weeklyData,
                                               std::function<void()> getUpcomingClass,
                                               QWidget* parent)
    : ScheduleClassList(std::move(key), std::move(getUpcomingClass), parent)
{
    setObjectName(QStringLiteral("ScheduleClassMobileBox"));
    setWeeklyData(weeklyData);
}

UpcomingClassCardBase*
ScheduleClassMobileBox::makeCard(const UpcomingClass& data, bool isTeacher,
                                 const std::function<void()>& getUpcomingClass)
{
    return new UpcomingClassMobileCard(key(), data, isTeacher, getUpcomingClass);
}

} // namespace ulvo
