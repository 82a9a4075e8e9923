#include "pages/student/library/solo_class_details_screen.h"

namespace ulvo {

SoloClassDetailsScreen::SoloClassDetailsScreen(LectureCardModel card, bool fromLibrary,
                                               std::vector<LectureCardModel> lectures)
    : m_card(std::move(card))
    , m_fromLibrary(fromLibrary)
    , m_lectures(std::move(lectures))
{
    setObjectName(QStringLiteral("SoloClassDetailsScreen"));
    setText(objectName());
}

QWidget* SoloClassDetailsScreen::getScreen(const LectureCardModel& card, bool fromLibrary,
                                           const std::vector<LectureCardModel>& lectures)
{
    return new SoloClassDetailsScreen(card, fromLibrary, lectures);
}

} // namespace ulvo
