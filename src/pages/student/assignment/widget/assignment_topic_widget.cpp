/*
 * Shows a topic's assignments as cards, narrows them by a search and opens the edit and delete
 * dialogs from a card. New data comes in through setAssignments, which replaces the full list in
 * m_assignments; a search reads that list and passes on a subset. Both paths end in showList,
 * which sets m_shown and rebuilds the cards from it. The refresh callback goes from this widget to
 * each card and on to the dialogs, so a change reaches the screen by a new load and not by
 * altering a card.
 */
#include "pages/student/assignment/widget/assignment_topic_widget.h"

#include "navigation/navigator.h"
#include "utils/ui/extensions.h"
#include "utils/userDetail/ui/getUserDetail.h"
#include "widget/card/list_state_view.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/popups/assignmentDelete/delete_assignment.h"
#include "widget/popups/assignmentPopup/add_assignment.h"
#include "widget/searchbox/search_box.h"
#include "widget/style/elided_label.h"
#include "widget/style/panel_parts.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

namespace ulvo {

AssignmentCard::AssignmentCard(TopicAssignmentCardModel assignment, bool teacher,
                               std::function<void()> refresh, QWidget* parent)
    : QFrame(parent)
    , m_assignment(std::move(assignment))
    , m_refresh(std::move(refresh))
{
    setObjectName(QStringLiteral("AssignmentCard"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#AssignmentCard { background: white; border-radius: 10px; }"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(4);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    m_topic = new ElidedLabel(m_assignment.topicName, 16, style::kDarkGrey, 1, this);
    m_instructor = new ElidedLabel(m_assignment.instructorName, 12, style::kMutedGrey, 2, this);
    names->addWidget(m_topic);
    names->addWidget(m_instructor);
    // The names have stretch 1 and the icons 0, so spare width goes to the names and the icons
    // stay at the right edge.
    top->addLayout(names, 1);
    if (teacher) {
        m_edit =
            panelIconButton(QStringLiteral(":/icons/edit.svg"), 16, QStringLiteral("Edit"), this);
        m_delete = panelIconButton(QStringLiteral(":/icons/delete.svg"), 16,
                                   QStringLiteral("Delete"), this);
        top->addWidget(m_edit, 0, Qt::AlignTop);
        top->addWidget(m_delete, 0, Qt::AlignTop);
        connect(m_edit, &QToolButton::clicked, this, &AssignmentCard::openEdit);
        connect(m_delete, &QToolButton::clicked, this, &AssignmentCard::openDelete);
    }
    column->addLayout(top);
    column->addSpacing(8);
    column->addWidget(
        new ElidedLabel(QStringLiteral("Description"), 12, style::kDarkGrey, 1, this));
    m_description = new ElidedLabel(m_assignment.description, 11, style::kMutedGrey, 2, this);
    column->addWidget(m_description);
    column->addSpacing(8);
    // A teacher may download the files; both open them in the dialog viewer.
    m_files = new FileBoxComponent(m_assignment.assignmentFiles, QStringLiteral("assignment"),
                                   QStringLiteral("horizontal"), teacher, false, this);
    column->addWidget(m_files);
}

void AssignmentCard::openEdit()
{
    // With no navigator above the card there is nowhere to show the dialog, and the click does
    // nothing.
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    // The topic list is Physics' whatever subject the page shows.
    nav->showDialog(AddAssignment::getScreen(m_assignment.id, true, QStringLiteral("PHYSICS"),
                                             m_assignment.topicName, m_assignment.description,
                                             m_assignment.assignmentFiles, m_refresh, [] {}));
}

// The card does not update itself afterwards: the refresh brings a new list, and showList then
// replaces this card with the others.
void AssignmentCard::openDelete()
{
    if (Navigator* nav = Navigator::of(this))
        nav->showDialog(DeleteAssignemnt::getScreen(m_assignment.id, m_refresh));
}

AssignmentTopicWidget::AssignmentTopicWidget(QString title,
                                             std::vector<TopicAssignmentCardModel> assignments,
                                             std::function<void()> refresh, QWidget* parent)
    : QWidget(parent)
    , m_refresh(std::move(refresh))
{
    setObjectName(QStringLiteral("AssignmentTopicWidget"));
    // The content panel of the list pages.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        QStringLiteral("#AssignmentTopicWidget { background: #E8F2F9; border-radius: 16px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    m_header = new QBoxLayout(QBoxLayout::LeftToRight);
    m_header->setSpacing(10);
    m_heading = new ULVOHeading(title, this);
    m_search = searchBox(this, [this](const QString& query) { filterWithQuery(query); });
    m_search->setParent(this);
    m_header->addWidget(m_heading, 1);
    m_header->addWidget(m_search);
    column->addLayout(m_header);

    m_box = new QWidget(this);
    auto* boxLayout = new QVBoxLayout(m_box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    // The label and the scroll area share the box, and showList leaves just one of them visible.
    m_empty = new QLabel(QStringLiteral("No assignments for this topic."), m_box);
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setAlignment(Qt::AlignCenter);
    boxLayout->addWidget(m_empty);
    m_scroll = new QScrollArea(m_box);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_listBody = new QWidget;
    m_listBody->setObjectName(QStringLiteral("AssignmentListBody"));
    m_listBody->setStyleSheet(QStringLiteral("#AssignmentListBody { background: transparent; }"));
    m_list = new QVBoxLayout(m_listBody);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(10);
    // The stretch stays the last item. Cards are inserted ahead of it, so a short list keeps to
    // the top instead of spreading over the height.
    m_list->addStretch(1);
    m_scroll->setWidget(m_listBody);
    boxLayout->addWidget(m_scroll);
    // Only the list's box goes into the state view; the heading and the search box stay outside
    // it.
    m_loadState = new ListStateView(this);
    m_loadState->setContent(m_box);
    column->addWidget(m_loadState);

    // Made after the header and the box, because arrangeForWidth uses both and must find them if
    // it is called at once.
    new WindowWidthWatcher(this, [this] { arrangeForWidth(); });
    m_assignments = std::move(assignments);
    // showList takes its list by value, so this passes a copy and m_assignments stays whole for
    // later searches.
    showList(m_assignments);
}

void AssignmentTopicWidget::followLoads(const LoadGeneration& loads)
{
    m_loadState->follow(loads);
}

void AssignmentTopicWidget::arrangeForWidth()
{
    // The search box beside the title in a wide window, under it otherwise; the list's box is
    // as high as the window.
    m_header->setDirection(isWebOrLandScape(this) ? QBoxLayout::LeftToRight
                                                  : QBoxLayout::TopToBottom);
    // window() is this widget itself while it has no parent, so the height fits the real window
    // only once the widget has been placed in it.
    m_box->setFixedHeight(window()->height());
}

void AssignmentTopicWidget::setTitle(const QString& title)
{
    // An unchanged title is not set again, which spares the heading needless work.
    if (m_heading->title() != title)
        m_heading->setTitle(title);
}

void AssignmentTopicWidget::setAssignments(std::vector<TopicAssignmentCardModel> assignments)
{
    m_assignments = std::move(assignments);
    showList(m_assignments);
}

void AssignmentTopicWidget::filterWithQuery(const QString& query)
{
    // Each string contains the empty one, so the loop below would find the same cards; this way
    // skips the comparing.
    if (query.isEmpty()) {
        showList(m_assignments);
        return;
    }
    // Both sides are lower-cased, so "OPT" finds "Optics" and "Fibre Optics". Spaces are not
    // trimmed: "opt " finds neither.
    const QString needle = query.toLower();
    std::vector<TopicAssignmentCardModel> found;
    // Searches the full list and not m_shown, so that shortening a query from "opti" to "op"
    // brings back cards the longer one had dropped.
    for (const TopicAssignmentCardModel& a : m_assignments)
        if (a.topicName.toLower().contains(needle))
            found.push_back(a);
    showList(std::move(found));
}

void AssignmentTopicWidget::showList(std::vector<TopicAssignmentCardModel> assignments)
{
    m_shown = std::move(assignments);
    // cards() returns a vector of its own, so taking items out of the layout does not disturb this
    // loop.
    for (AssignmentCard* card : cards()) {
        m_list->removeWidget(card);
        card->hide();
        // Deferred, so that a card is not destroyed while one of its own handlers may still be
        // running. Because it lives on for a while, it has to leave the layout and be hidden
        // first.
        card->deleteLater();
    }
    // Read once for each rebuild, so the cards of one list agree. A change of login shows only
    // when the list is next rebuilt.
    const bool teacher = isTeacherLogin(this);
    int at = 0;
    // The old cards have left the layout by now, so index 0 is the top. Three assignments land at
    // 0, 1 and 2 in the list's order, and the stretch moves to 3.
    for (const TopicAssignmentCardModel& a : m_shown)
        m_list->insertWidget(at++, new AssignmentCard(a, teacher, m_refresh, m_listBody));
    m_empty->setVisible(m_shown.empty());
    m_scroll->setVisible(!m_shown.empty());
}

// Asks the layout instead of keeping a second list, so cards waiting for deletion are not
// reported. The stretch has no widget; its null pointer fails the cast and is passed over.
std::vector<AssignmentCard*> AssignmentTopicWidget::cards() const
{
    std::vector<AssignmentCard*> out;
    for (int i = 0; i < m_list->count(); ++i)
        if (auto* card = qobject_cast<AssignmentCard*>(m_list->itemAt(i)->widget()))
            out.push_back(card);
    return out;
}

} // namespace ulvo
