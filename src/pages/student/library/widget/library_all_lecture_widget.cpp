/*
 * Fills a card strip once, in the constructor, with one card per lecture, in the order of the list
 * handed over. The widget keeps its own copy of that list, because a pressed card opens a details
 * page that needs the whole list as well as the pressed lecture. Only the heading can change
 * afterwards.
 */
#include "pages/student/library/widget/library_all_lecture_widget.h"

#include "navigation/page_moves.h"
#include "pages/student/library/library_lecture_details_screen.h"
#include "widget/card/card_strip.h"
#include "widget/card/ulvo_lecture_card.h"

#include <QPointer>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// "Optics" becomes "Physics ( Optics )". Callers pass the bare title, since the subject and the
// brackets are added here.
QString headingFor(const QString& title)
{
    return QStringLiteral("Physics ( ") + title + QStringLiteral(" )");
}

} // namespace

LibraryAlllectureWidget::LibraryAlllectureWidget(const QString& title,
                                                 std::vector<LectureCardModel> lectures,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_lectures(std::move(lectures))
    , m_strip(new CardStrip(headingFor(title), kStripHeight, this))
{
    setObjectName(QStringLiteral("LibraryAlllectureWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_strip);
    // The callbacks hold a guarded pointer, so a press that comes after this widget is destroyed
    // does nothing instead of reading its m_lectures.
    QPointer<LibraryAlllectureWidget> self(this);
    std::vector<QWidget*> cards;
    for (const LectureCardModel& lecture : m_lectures)
        cards.push_back(
            new ULVOLectureCard(this, lecture, [self](QWidget* context, const LectureCardModel& c) {
                if (self)
                    pushWithoutAnimation(
                        context, LibraryLectureDetailsScreen::getScreen(c, self->m_lectures));
            }));
    m_strip->setCards(cards);
}

void LibraryAlllectureWidget::setTitle(const QString& title)
{
    m_strip->setTitle(headingFor(title));
}

std::vector<ULVOLectureCard*> LibraryAlllectureWidget::cards() const
{
    std::vector<ULVOLectureCard*> out;
    for (QWidget* w : m_strip->cards())
        if (auto* card = qobject_cast<ULVOLectureCard*>(w))
            out.push_back(card);
    return out;
}

} // namespace ulvo
