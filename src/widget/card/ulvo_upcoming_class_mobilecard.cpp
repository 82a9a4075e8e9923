/*
 * Builds the narrow class card and its list: the card adds nothing but the status button to the
 * rows laid out by the base constructor, and the list supplies these cards through makeCard when
 * setWeeklyData rebuilds it.
 */
#include "widget/card/ulvo_upcoming_class_mobilecard.h"

namespace ulvo {

UpcomingClassMobileCard::UpcomingClassMobileCard(const QString& key, UpcomingClass data,
                                                 bool isTeacher,
                                                 std::function<void()> getUpcomingClass,
                                                 OpenClass onOpen, QWidget* parent)
    : UpcomingClassCardBase(key, std::move(data), isTeacher, std::move(getUpcomingClass),
                            std::move(onOpen), parent)
{
    setObjectName(QStringLiteral("UpcomingClassMobileCard"));
    // A height above 0 fixes the button, here at 25 pixels; with the default of 0 it would keep
    // its own height.
    addStatusButton(column(), kButtonHeight);
}

ScheduleClassMobileBox::ScheduleClassMobileBox(QString key,
                                               const UpcomingLectureCardModel& weeklyData,
                                               std::function<void()> getUpcomingClass,
                                               OpenClass onOpen, QWidget* parent)
    : ScheduleClassList(std::move(key), std::move(getUpcomingClass), std::move(onOpen), parent)
{
    setObjectName(QStringLiteral("ScheduleClassMobileBox"));
    // Must stay in this body: the base constructor could not yet dispatch to the makeCard
    // override.
    setWeeklyData(weeklyData);
}

UpcomingClassCardBase*
ScheduleClassMobileBox::makeCard(const UpcomingClass& data, bool isTeacher,
                                 const std::function<void()>& getUpcomingClass)
{
    return new UpcomingClassMobileCard(key(), data, isTeacher, getUpcomingClass, openClass());
}

} // namespace ulvo
