#pragma once

#include "pages/common/upcomingclasses/upcoming_panel.h"

namespace ulvo {

// The narrow upcoming-classes panel of the one-column homes: 500 pixels high, narrow cards.
class UpcomingSession : public UpcomingPanel {
    Q_OBJECT
public:
    static constexpr int kHeight = 500;

    explicit UpcomingSession(QWidget* parent = nullptr);

protected:
    ScheduleClassList* makeList(const QString& key, const UpcomingLectureCardModel& weeklyData,
                                std::function<void()> refresh, QWidget* parent) override;
};

} // namespace ulvo
