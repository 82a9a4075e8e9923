/*
 * Fits the shared topic page to solo classes by handing LibraryTopicScreen the card kind, the
 * state's list member and the fetch that fills it, while getScreen() supplies the reducer. Loading
 * and updates run in the base class.
 */
#include "pages/student/library/library_soloclass_screen.h"

#include "pages/student/library/ui/library_soloclass_thunks.h"

namespace ulvo {

LibrarySoloclassScreen::LibrarySoloclassScreen()
    : LibraryTopicScreen(LibraryLectureWidget::Kind::SoloClasses,
                         &LibrarySoloClassReduxAppState::allLecturesOfSoloClass,
                         &librarysoloclass::initialFetchLibrarySoloClass)
{
    setObjectName(QStringLiteral("LibrarySoloclassScreen"));
}

QWidget* LibrarySoloclassScreen::getScreen(const ULVOCardModel& topic)
{
    return screenFor(librarySoloClassTopicStateReducer, topic, new LibrarySoloclassScreen);
}

} // namespace ulvo
