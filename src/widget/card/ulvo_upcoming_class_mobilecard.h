#pragma once

#include "widget/card/upcoming_class_card_parts.h"

namespace ulvo {

// The narrow class card: the common rows and the status button in a box 25 pixels high; no
// files and no description.
class UpcomingClassMobileCard : public UpcomingClassCardBase {
    Q_OBJECT
public:
    static constexpr int kButtonHeight = 25;

    UpcomingClassMobileCard(const QString& key, UpcomingClass data, bool isTeacher,
                            std::function<void()> getUpcomingClass, OpenClass onOpen,
                            QWidget* parent = nullptr);
};

// The narrow panel's card list of one category.
class ScheduleClassMobileBox : public ScheduleClassList {
    Q_OBJECT
public:
    ScheduleClassMobileBox(QString key, const UpcomingLectureCardModel& weeklyData,
                           std::function<void()> getUpcomingClass, OpenClass onOpen,
                           QWidget* parent);

protected:
    UpcomingClassCardBase* makeCard(const UpcomingClass& data, bool isTeacher,
                                    const std::function<void()>& getUpcomingClass) override;
};

} // namespace ulvo
