/*
 * Opens the recording page or the preview page for a class, depending on its status.
 */
#include "pages/common/upcomingclasses/navigate_to_preview.h"

#include "navigation/page_moves.h"
#include "pages/common/livestream/live_class_preview_screen.h"
#include "pages/common/recordingplayer/liveclasses/recording_player_desktop_screen.h"

namespace ulvo {

void navigateToPreviewScreen(const QWidget* context, const UpcomingClass& data)
{
    // The match is exact and case-sensitive, so an empty or unfamiliar status leads to the
    // preview. An id of 42 is passed on as "42".
    if (data.classStatus == QLatin1String("FINISHED"))
        pushWithoutAnimation(context, new RecordingPlayerDesktopScreen(QString::number(data.id)));
    else
        pushWithoutAnimation(context, new LiveClassPreviewScreen(data.roomId));
}

} // namespace ulvo
