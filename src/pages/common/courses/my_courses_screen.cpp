#include "pages/common/courses/my_courses_screen.h"

namespace ulvo {

MyCoursesScreen::MyCoursesScreen(ULVOCardModel card)
    : m_card(std::move(card))
{
    setObjectName(QStringLiteral("MyCoursesScreen"));
    setText(objectName());
}

QWidget* MyCoursesScreen::getScreen(const ULVOCardModel& card)
{
    return new MyCoursesScreen(card);
}

} // namespace ulvo
