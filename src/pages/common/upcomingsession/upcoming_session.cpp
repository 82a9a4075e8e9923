/*
 * Builds an upcoming-classes panel of fixed height on the shared UpcomingPanel. The base decides
 * which lists are needed and calls makeList for them; this class only chooses the list type.
 */
#include "pages/common/upcomingsession/upcoming_session.h"

#include "pages/common/upcomingclasses/navigate_to_preview.h"
#include "widget/card/ulvo_upcoming_class_mobilecard.h"

namespace ulvo {

UpcomingSession::UpcomingSession(QWidget* parent)
    : UpcomingPanel(parent)
{
    setObjectName(QStringLiteral("UpcomingSession"));
    setFixedHeight(kHeight);
}

ScheduleClassList* UpcomingSession::makeList(const QString& key,
                                             const UpcomingLectureCardModel& weeklyData,
                                             std::function<void()> refresh, QWidget* parent)
{
    // The base's refresh is moved into the list, so it must not be used here afterwards.
    return new ScheduleClassMobileBox(key, weeklyData, std::move(refresh), navigateToPreviewScreen,
                                      parent);
}

} // namespace ulvo
