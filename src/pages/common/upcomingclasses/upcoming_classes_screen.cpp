/*
 * Supplies what the shared upcoming panel leaves open: its height, and the list box made for each
 * class category.
 */
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"

#include "pages/common/upcomingclasses/navigate_to_preview.h"
#include "widget/card/ulvo_upcoming_class_card.h"
#include "widget/style/window_width.h"

namespace ulvo {

UpcomingClassesScreen::UpcomingClassesScreen(QWidget* parent)
    : UpcomingPanel(parent)
{
    setObjectName(QStringLiteral("UpcomingClassesScreen"));
    new WindowWidthWatcher(this, [this] {
        // Until the panel is placed in a window, window() returns the panel itself, and it would
        // be fixed to its own height.
        if (window() != this)
            setFixedHeight(window()->height());
    });
}

// The base panel calls this once per category while attaching to the store; a card's status button
// is wired to navigateToPreviewScreen.
ScheduleClassList* UpcomingClassesScreen::makeList(const QString& key,
                                                   const UpcomingLectureCardModel& weeklyData,
                                                   std::function<void()> refresh, QWidget* parent)
{
    return new ScheduleClassBox(key, weeklyData, std::move(refresh), navigateToPreviewScreen,
                                parent);
}

} // namespace ulvo
