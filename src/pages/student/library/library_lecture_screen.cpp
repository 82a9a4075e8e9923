/*
 * Sets up the shared topic page for lectures: the constructor tells the base which kind of grid,
 * which state field and which load to use, and getScreen adds the reducer and the topic.
 */
#include "pages/student/library/library_lecture_screen.h"

#include "pages/student/library/ui/library_lecture_thunks.h"

namespace ulvo {

LibraryLectureScreen::LibraryLectureScreen()
    : LibraryTopicScreen(LibraryLectureWidget::Kind::Lectures,
                         &LibraryLectureReduxAppState::allLecturesOfTopic,
                         &librarylecture::initialFetchLibraryLecture)
{
    setObjectName(QStringLiteral("LibraryLectureScreen"));
}

QWidget* LibraryLectureScreen::getScreen(const ULVOCardModel& topic)
{
    return screenFor(LibraryLectureTopicStateReducer, topic, new LibraryLectureScreen);
}

} // namespace ulvo
