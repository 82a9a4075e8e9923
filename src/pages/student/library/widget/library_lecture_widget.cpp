/*
 * Shows a topic's cards in a grid under a search header and opens the details page for a pressed
 * card. Two lists drive it: m_lectures is the full list from the page, and m_shown is the part on
 * view. Both setLectures and a search end in showList, which throws the old grid away and builds a
 * new one from m_shown. Because the search starts from m_lectures each time, shortening the text
 * brings cards back.
 */
#include "pages/student/library/widget/library_lecture_widget.h"

#include "navigation/page_moves.h"
#include "pages/student/library/library_lecture_details_screen.h"
#include "pages/student/library/solo_class_details_screen.h"
#include "widget/buildgridview/build_grid_view.h"
#include "widget/card/list_state_view.h"
#include "widget/card/ulvo_lecture_card.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/searchbox/search_header.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// The Tab stops under `root`, in the window's focus chain.
std::vector<QWidget*> tabStopsUnder(QWidget* root)
{
    // The walk stops at the first widget outside root, so it gathers the unbroken run of
    // descendants that follows root in the chain. Widgets that take focus by mouse only are left
    // out.
    std::vector<QWidget*> stops;
    for (QWidget* w = root->nextInFocusChain(); w != root && root->isAncestorOf(w);
         w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            stops.push_back(w);
    return stops;
}

// A grid made after a load joins the focus chain at the window's end, behind the bars: its
// cards go right after the header's last control, so that Tab from the search reaches them.
void followHeaderInTabOrder(QWidget* header, QWidget* grid)
{
    const std::vector<QWidget*> before = tabStopsUnder(header);
    // Without a Tab stop in the header there is nothing to hang the cards on, and the chain stays
    // as it is.
    if (before.empty())
        return;
    QWidget* previous = before.back();
    // The grid's stops are gathered once, before the first relinking. Moving previous along keeps
    // their order: with header stop H and cards 1 and 2, the links made are H to 1, then 1 to 2.
    // Linking both to H would give H, 2, 1.
    for (QWidget* stop : tabStopsUnder(grid)) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

} // namespace

LibraryLectureWidget::LibraryLectureWidget(QString title, std::vector<LectureCardModel> lectures,
                                           Kind kind, QWidget* parent)
    : QFrame(parent)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("LibraryLectureWidget"));
    style::makeContentPanel(this);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(style::kPanelMargin, style::kPanelMargin, style::kPanelMargin,
                                 style::kPanelMargin);
    m_column->setSpacing(16);
    m_header = new SearchHeader(
        title, [this](const QString& query) { filterWithQuery(query); }, this);
    m_column->addWidget(m_header);
    m_loadState = new ListStateView(this);
    // The grid and the empty text share this one widget, so the load state covers both together
    // while the search header above stays outside it.
    auto* list = new QWidget;
    m_list = new QVBoxLayout(list);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(16);
    m_loadState->setContent(list);
    m_column->addWidget(m_loadState);
    m_empty = new QLabel(QStringLiteral("No lectures for this topic."), list);
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setStyleSheet(QStringLiteral("font-size: 16px;"));
    m_list->addWidget(m_empty);
    // This comes last because showList uses the header, the empty text and the list layout made
    // above.
    setLectures(std::move(lectures));
}

SearchBox* LibraryLectureWidget::searchField() const
{
    return m_header->searchField();
}

void LibraryLectureWidget::followLoads(const LoadGeneration& loads)
{
    m_loadState->follow(loads);
}

void LibraryLectureWidget::setTitle(const QString& title)
{
    if (m_header->heading()->title() != title)
        m_header->heading()->setTitle(title);
}

// m_lectures is moved in first and then copied to showList, so the full list survives for later
// searches.
void LibraryLectureWidget::setLectures(std::vector<LectureCardModel> lectures)
{
    m_lectures = std::move(lectures);
    showList(m_lectures);
}

// The query and both fields are lowered before comparing, so "OPT" finds "Optics". A card that
// matches by name and by topic is still added once. The query is not trimmed: a single space keeps
// just the cards that contain a space.
void LibraryLectureWidget::filterWithQuery(const QString& query)
{
    if (query.isEmpty()) {
        showList(m_lectures);
        return;
    }
    const QString needle = query.toLower();
    std::vector<LectureCardModel> found;
    for (const LectureCardModel& card : m_lectures)
        if (card.name.toLower().contains(needle) || card.topicName.toLower().contains(needle))
            found.push_back(card);
    showList(std::move(found));
}

void LibraryLectureWidget::onPressed(QWidget* context, const LectureCardModel& card) const
{
    // The details page gets the topic's whole list, whatever the search shows.
    if (m_kind == Kind::SoloClasses)
        pushWithoutAnimation(context, SoloClassDetailsScreen::getScreen(card, true, m_lectures));
    else
        pushWithoutAnimation(context, LibraryLectureDetailsScreen::getScreen(card, m_lectures));
}

void LibraryLectureWidget::showList(std::vector<LectureCardModel> lectures)
{
    // This must be set before the grid is made, because the grid's builder looks its cards up in
    // m_shown by index.
    m_shown = std::move(lectures);
    // The old grid is hidden at once but deleted only when control is back in the event loop, so a
    // handler still running in one of its cards does not lose its object. Clearing m_grid keeps
    // cards() and the next call away from the dying grid, and leaves it null when the new list is
    // empty.
    if (m_grid) {
        m_list->removeWidget(m_grid);
        m_grid->hide();
        m_grid->deleteLater();
        m_grid = nullptr;
    }
    m_empty->setVisible(m_shown.empty());
    if (m_shown.empty())
        return;
    QPointer<LibraryLectureWidget> self(this);
    m_grid = new BuildGridView(
        this,
        [self](QWidget* context, int i) -> QWidget* {
            return new ULVOLectureCard(context, self->m_shown.at(i),
                                       [self](QWidget* c, const LectureCardModel& card) {
                                           if (self)
                                               self->onPressed(c, card);
                                       });
        },
        m_shown.size(), m_list->parentWidget());
    m_list->addWidget(m_grid);
    followHeaderInTabOrder(m_header, m_grid);
}

// With no grid the result is empty; otherwise the cards come in cell order.
std::vector<ULVOLectureCard*> LibraryLectureWidget::cards() const
{
    std::vector<ULVOLectureCard*> out;
    if (m_grid)
        for (int i = 0; i < m_grid->cellCount(); ++i)
            if (auto* card = qobject_cast<ULVOLectureCard*>(m_grid->cell(i)))
                out.push_back(card);
    return out;
}

} // namespace ulvo
