/*
 * Lays out a heading above a fixed row of subject cards, all built once in the constructor. Clicks
 * are not handled here: each card gets the caller's onPressed, with this widget as its context.
 */
#include "pages/student/assignment/widget/assignment_course_widgets.h"

#include "widget/heading/ulvo_heading.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

AssignmentCourseWidgets::AssignmentCourseWidgets(ULVOCard::OnTap onPressed, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AssignmentCourseWidgets"));
    // The content panel of the card strips.
    setAttribute(Qt::WA_StyledBackground, true);
    // The selector matches the object name set above, so the two must change together. It also
    // keeps the background and the round corners off the child widgets.
    setStyleSheet(
        QStringLiteral("#AssignmentCourseWidgets { background: #E8F2F9; border-radius: 16px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(new ULVOHeading(QStringLiteral("My Assignments"), this));

    m_strip = new QScrollArea(this);
    m_strip->setObjectName(QStringLiteral("AssignmentCourseStrip"));
    m_strip->setFrameShape(QFrame::NoFrame);
    // The row fills the viewport while the cards fit; once they need more width, it keeps its
    // minimum and the horizontal bar appears.
    m_strip->setWidgetResizable(true);
    m_strip->setFixedHeight(kStripHeight);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport and the row both leave their background unpainted, so the panel's colour shows
    // through.
    m_strip->viewport()->setAutoFillBackground(false);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("AssignmentCourseRow"));
    row->setStyleSheet(QStringLiteral("#AssignmentCourseRow { background: transparent; }"));
    auto* cards = new QHBoxLayout(row);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(kCardGap);
    for (const ULVOCardModel* card : {&physicsCard(), &mathematicsCard(), &chemistryCard()}) {
        auto* view = new ULVOCard(this, *card, onPressed, row);
        cards->addWidget(view);
        m_cards.push_back(view);
    }
    // The stretch takes the spare width and keeps the cards together at the left.
    cards->addStretch(1);
    m_strip->setWidget(row);
    column->addWidget(m_strip);
}

} // namespace ulvo
