/*
 * Fills a card strip with one card for each entry of librarySubjects(), all given the same press
 * handler, and reads the cards back from the strip, which is the only place that keeps them.
 */
#include "pages/student/library/library_subject.h"

#include "pages/student/library/library_redux.h"
#include "widget/card/card_strip.h"

#include <QVBoxLayout>

namespace ulvo {

LibrarySubject::LibrarySubject(ULVOCard::OnTap onPressed, QWidget* parent)
    : QWidget(parent)
    , m_strip(new CardStrip(QStringLiteral("Library"), kStripHeight, this))
{
    setObjectName(QStringLiteral("LibrarySubject"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_strip);
    std::vector<QWidget*> cards;
    for (const ULVOCardModel& card : librarySubjects())
        cards.push_back(new ULVOCard(this, card, onPressed));
    m_strip->setCards(cards);
}

std::vector<ULVOCard*> LibrarySubject::cards() const
{
    std::vector<ULVOCard*> out;
    // The strip holds plain widgets, so each one is cast back; a widget of another type is left
    // out and never appears as null.
    for (QWidget* w : m_strip->cards())
        if (auto* card = qobject_cast<ULVOCard*>(w))
            out.push_back(card);
    return out;
}

} // namespace ulvo
