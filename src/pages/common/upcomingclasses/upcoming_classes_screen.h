#pragma once

#include "pages/common/upcomingclasses/upcoming_panel.h"

namespace ulvo {

// The wide upcoming-classes panel beside the content: as high as the window, wide cards with
// files and descriptions.
class UpcomingClassesScreen : public UpcomingPanel {
    Q_OBJECT
public:
    explicit UpcomingClassesScreen(QWidget* parent = nullptr);

protected:
    ScheduleClassList* makeList(const QString& key, const UpcomingLectureCardModel& weeklyData,
                                std::function<void()> refresh, QWidget* parent) override;
};

} // namespace ulvo
