/*
 * Fills a card strip from the built-in catalogue. The constructor lays out the strip, and
 * initState passes a state holding the catalogue to updateState, which makes the cards.
 */
#include "pages/common/courses/widget/mycourseswidget/my_courses_widget_screen.h"

#include "widget/card/card_strip.h"

#include <QVBoxLayout>

namespace ulvo {

MyCoursesWidget::MyCoursesWidget(ULVOCard::OnTap onPressed, QWidget* parent)
    : QWidget(parent)
    , m_onPressed(std::move(onPressed))
    , m_strip(new CardStrip(QStringLiteral("My Courses"), kStripHeight, this))
{
    setObjectName(QStringLiteral("MyCoursesWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_strip);
    // Sets the strip up as empty first: updateState returns early when the new state equals the
    // empty m_state, so an empty catalogue would never reach setCards there.
    m_strip->setCards({});
    initState();
}

void MyCoursesWidget::initState()
{
    MyCoursesWidgetAppState initial;
    initial.myCoursesUlvoCardModels = myCoursesCatalogue();
    updateState(std::move(initial));
}

void MyCoursesWidget::updateState(MyCoursesWidgetAppState state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    std::vector<QWidget*> cards;
    for (const ULVOCardModel& card : m_state.myCoursesUlvoCardModels)
        cards.push_back(new ULVOCard(this, card, m_onPressed));
    m_strip->setCards(cards);
}

std::vector<ULVOCard*> MyCoursesWidget::cards() const
{
    std::vector<ULVOCard*> out;
    // The strip hands back plain widgets; the cast yields null for one that is not a ULVOCard, and
    // it is left out.
    for (QWidget* w : m_strip->cards())
        if (auto* card = qobject_cast<ULVOCard*>(w))
            out.push_back(card);
    return out;
}

} // namespace ulvo
