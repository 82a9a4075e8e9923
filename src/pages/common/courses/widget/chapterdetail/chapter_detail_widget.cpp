/*
 * Shows a chapter's topics as a searchable grid. The constructor builds the header and the load
 * state view around an inner list, then calls showTopics with the full set; each search comes back
 * through filterWithQuery to the same method. showTopics replaces whatever stands in the inner
 * layout with either a new grid or a text label.
 */
#include "pages/common/courses/widget/chapterdetail/chapter_detail_widget.h"

#include "pages/student/assignment/widget/assignment_subject_topic.h"
#include "widget/card/list_state_view.h"
#include "widget/searchbox/search_header.h"
#include "widget/style/ulvo_style.h"

#include <QBoxLayout>
#include <QLabel>

namespace ulvo {

ChapterDetailWidget::ChapterDetailWidget(ULVOCard::OnTap onPressed,
                                         std::vector<ULVOCardModel> topics,
                                         const ULVOCardModel& chapter, QWidget* parent)
    : QWidget(parent)
    , m_onPressed(std::move(onPressed))
    , m_topics(std::move(topics))
{
    setObjectName(QStringLiteral("ChapterDetailWidget"));
    style::makeContentPanel(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(style::kPanelMargin, style::kPanelMargin, style::kPanelMargin,
                               style::kPanelMargin);
    column->setSpacing(16);

    m_header = new SearchHeader(
        chapter.name, [this](const QString& query) { filterWithQuery(query); }, this);
    column->addWidget(m_header);

    m_loadState = new ListStateView(this);
    auto* list = new QWidget;
    m_body = new QVBoxLayout(list);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_loadState->setContent(list);
    column->addWidget(m_loadState);

    showTopics(m_topics);
}

void ChapterDetailWidget::followLoads(const LoadGeneration& loads)
{
    m_loadState->follow(loads);
}

ULVOHeading* ChapterDetailWidget::heading() const
{
    return m_header->heading();
}

SearchBox* ChapterDetailWidget::searchField() const
{
    return m_header->searchField();
}

void ChapterDetailWidget::filterWithQuery(const QString& query)
{
    // Filters the topics as given, not m_shown, so that shortening the query brings back cards
    // which the longer one had dropped.
    showTopics(cardsNamed(m_topics, query));
}

void ChapterDetailWidget::showTopics(std::vector<ULVOCardModel> topics)
{
    m_shown = std::move(topics);
    // At most one of the two is set. The casts give the list a single element type.
    for (QWidget* old : {static_cast<QWidget*>(m_grid), static_cast<QWidget*>(m_empty)}) {
        if (!old)
            continue;
        m_body->removeWidget(old);
        old->hide();
        // Deletion waits for the event loop, so the old widget is first taken out of the layout
        // and hidden; otherwise it could show beside its replacement until then.
        old->deleteLater();
    }
    // Cleared because only one is set again below, and the other must not keep pointing at a
    // widget about to be deleted.
    m_grid = nullptr;
    m_empty = nullptr;
    if (m_shown.empty()) {
        m_empty = new QLabel(QStringLiteral("No items"), m_body->parentWidget());
        m_empty->setTextFormat(Qt::PlainText);
        m_empty->setAlignment(Qt::AlignCenter);
        m_body->addWidget(m_empty);
    } else {
        m_grid = new AssignmentSubjectTopic(m_shown, m_onPressed, m_body->parentWidget());
        m_body->addWidget(m_grid);
    }
}

} // namespace ulvo
