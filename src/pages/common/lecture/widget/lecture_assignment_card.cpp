/*
 * Builds the column of a topic's assignment cards, all of it in the constructor. An empty list
 * gives one line of text and an early return; otherwise a scroll area holds a card per assignment
 * with its description and file box. Both are also recorded in the two vectors in input order, so
 * the same index in each belongs to the same assignment. Nothing here updates the cards later, so
 * changed assignments need a new widget.
 */
#include "pages/common/lecture/widget/lecture_assignment_card.h"

#include "utils/userDetail/ui/getUserDetail.h"
#include "widget/filebox/file_box_component.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

LectureAssignmentCard::LectureAssignmentCard(
    const std::vector<LectureAssignmentCardModel>& assignments, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LectureAssignmentCard"));
    // The height grows with the count: three assignments give 200 * 3 = 600, none gives 100.
    setFixedHeight(assignments.empty()
                       ? kEmptyHeight
                       : kHeightPerAssignment * static_cast<int>(assignments.size()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 16, 0);
    column->setSpacing(0);
    if (assignments.empty()) {
        m_empty = new QLabel(QStringLiteral("No assignments for this topic."), this);
        m_empty->setTextFormat(Qt::PlainText);
        m_empty->setStyleSheet(QStringLiteral("font-size: 12px;"));
        column->addSpacing(16);
        column->addWidget(m_empty, 0, Qt::AlignTop);
        column->addStretch(1);
        return;
    }
    // Read from the parent: the card is made inside the page.
    const bool teacher = isTeacherLogin(parent ? parent : this);
    m_list = new QScrollArea(this);
    m_list->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the viewport's width, since with the horizontal bar off there is no bar
    // to reach anything beyond the right edge.
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->viewport()->setAutoFillBackground(false);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("LectureAssignmentRows"));
    // The selector names this one object, so the transparent background does not pass down to the
    // cards.
    body->setStyleSheet(QStringLiteral("#LectureAssignmentRows { background: transparent; }"));
    auto* list = new QVBoxLayout(body);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(8);
    for (const LectureAssignmentCardModel& assignment : assignments) {
        auto* card = new QFrame(body);
        card->setObjectName(QStringLiteral("LectureAssignment"));
        card->setAttribute(Qt::WA_StyledBackground, true);
        card->setStyleSheet(
            QStringLiteral("#LectureAssignment { background: white; border-radius: 18px; }"));
        auto* inner = new QVBoxLayout(card);
        inner->setContentsMargins(16, 16, 16, 16);
        inner->setSpacing(0);
        inner->addWidget(
            new ElidedLabel(QStringLiteral("Description"), 12, style::kDarkGrey, 1, card));
        inner->addSpacing(8);
        auto* description = new ElidedLabel(assignment.description, 12, style::kMutedGrey, 2, card);
        inner->addWidget(description);
        inner->addSpacing(16);
        auto* files = new FileBoxComponent(assignment.assignmentFiles, QStringLiteral("assignment"),
                                           QStringLiteral("horizontal"), teacher, false, card);
        inner->addWidget(files);
        m_descriptions.push_back(description);
        m_files.push_back(files);
        list->addWidget(card);
    }
    // Takes up spare height, so that short cards stay at the top instead of spreading out.
    list->addStretch(1);
    m_list->setWidget(body);
    column->addWidget(m_list);
}

} // namespace ulvo
