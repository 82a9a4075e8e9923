/*
 * Specialises the card strip for solo classes: the constructor picks the heading and makes the
 * cards, and a press on one goes through open(). The list is kept for the widget's whole life,
 * since each further page receives all of it.
 */
#include "pages/student/library/widget/solo_all_lecture_widget.h"

#include "navigation/navigator.h"
#include "navigation/page_moves.h"
#include "pages/student/library/solo_class_details_screen.h"
#include "widget/card/ulvo_lecture_card.h"

namespace ulvo {

// topicName counts only when fromLibrary is true: "Waves" then gives "Solo Recording (Waves)",
// while false gives "Solo Recording (all)" whatever the name.
SoloAlllectureWidget::SoloAlllectureWidget(std::vector<LectureCardModel> lectures,
                                           const QString& topicName, bool fromLibrary,
                                           QWidget* parent)
    : CardStrip(QStringLiteral("Solo Recording (") +
                    (fromLibrary ? topicName : QStringLiteral("all")) + u')',
                kBoxHeight, parent)
    , m_lectures(std::move(lectures))
{
    setObjectName(QStringLiteral("SoloAlllectureWidget"));
    std::vector<QWidget*> cards;
    cards.reserve(m_lectures.size());
    for (const LectureCardModel& lecture : m_lectures)
        cards.push_back(new ULVOLectureCard(
            this, lecture, [this](QWidget*, const LectureCardModel& card) { open(card); }));
    setCards(cards);
}

// The base strip holds plain widgets, so the cast picks out the lecture cards and keeps their
// order.
QList<ULVOLectureCard*> SoloAlllectureWidget::lectureCards() const
{
    QList<ULVOLectureCard*> out;
    for (QWidget* card : cards())
        if (auto* lecture = qobject_cast<ULVOLectureCard*>(card))
            out << lecture;
    return out;
}

void SoloAlllectureWidget::open(const LectureCardModel& card)
{
    pushInFrame(this, SoloClassDetailsScreen::getScreen(card, true, m_lectures));
}

} // namespace ulvo
