#include "pages/student/library/library_lecture_details_screen.h"

namespace ulvo {

LibraryLectureDetailsScreen::LibraryLectureDetailsScreen(LectureCardModel card,
                                                         std::vector<LectureCardModel> lectures)
    : m_card(std::move(card))
    , m_lectures(std::move(lectures))
{
    setObjectName(QStringLiteral("LibraryLectureDetailsScreen"));
    setText(objectName());
}

QWidget* LibraryLectureDetailsScreen::getScreen(const LectureCardModel& card,
                                                const std::vector<LectureCardModel>& lectures)
{
    return new LibraryLectureDetailsScreen(card, lectures);
}

} // namespace ulvo
