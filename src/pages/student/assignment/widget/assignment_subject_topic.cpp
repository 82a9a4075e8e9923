/*
 * Turns a list of topics into a grid of cards, which the grid obtains through a callback from
 * index to card. With no topics the constructor stops early and m_grid stays null.
 */
#include "pages/student/assignment/widget/assignment_subject_topic.h"

#include "widget/buildgridview/build_grid_view.h"

#include <QVBoxLayout>

namespace ulvo {

AssignmentSubjectTopic::AssignmentSubjectTopic(std::vector<ULVOCardModel> topics,
                                               ULVOCard::OnTap onPressed, QWidget* parent)
    : QWidget(parent)
    , m_topics(std::move(topics))
{
    setObjectName(QStringLiteral("AssignmentSubjectTopic"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (m_topics.empty())
        return;
    // Reads m_topics and not the parameter, which has been moved from. The captured this stays
    // valid for the grid, which is its child.
    const auto build = [this, onPressed](QWidget* context, int index) -> QWidget* {
        return new ULVOCard(context, m_topics[static_cast<std::size_t>(index)], onPressed);
    };
    m_grid = new BuildGridView(this, build, m_topics.size(), this);
    column->addWidget(m_grid);
}

std::vector<ULVOCard*> AssignmentSubjectTopic::cards() const
{
    std::vector<ULVOCard*> out;
    if (!m_grid)
        return out;
    // A cell that holds some other widget fails the cast and is skipped.
    for (int i = 0; i < m_grid->cellCount(); ++i)
        if (auto* card = qobject_cast<ULVOCard*>(m_grid->cell(i)))
            out.push_back(card);
    return out;
}

} // namespace ulvo
