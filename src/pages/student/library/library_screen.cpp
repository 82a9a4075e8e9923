#include "pages/student/library/library_screen.h"

namespace ulvo {

LibraryScreen::LibraryScreen(ULVOCardModel card)
    : m_card(std::move(card))
{
    setObjectName(QStringLiteral("LibraryScreen"));
    setText(objectName());
}

QWidget* LibraryScreen::getScreen(const ULVOCardModel& card)
{
    return new LibraryScreen(card);
}

} // namespace ulvo
