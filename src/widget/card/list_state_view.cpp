/*
 * Switches one stack between the content, the large indicator and the failure line as a followed
 * load changes state. follow() wires the load's signals to setState and showAwaiting, and brings
 * the view up to the load's present state at once. The small busy indicator stands outside the
 * stack and floats over the list. A failed load is asked for again when the backend returns or the
 * view is shown again, both through the same check.
 */
#include "widget/card/list_state_view.h"

#include "apiservices/backend_reach.h"
#include "widget/style/circular_progress.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <utility>

namespace ulvo {

namespace {

// A page of the stack with one widget centred in it; a text spans the page's width (centred
// within it), so that it wraps only where the page is narrower and is given its lines' height.
QWidget* centredPage(QWidget* child, QWidget* parent, bool spansTheWidth = false)
{
    // The layout takes the child over as the page's own, which is why the indicator and the
    // failure line can be created without a parent.
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 16, 0, 16);
    if (spansTheWidth)
        column->addWidget(child);
    else
        column->addWidget(child, 0, Qt::AlignCenter);
    return page;
}

} // namespace

ListStateView::ListStateView(QWidget* parent)
    : QWidget(parent)
    , m_stack(new QStackedLayout(this))
    , m_contentPage(new QWidget(this))
    , m_indicator(new CircularProgress(nullptr, 32))
    , m_failed(new QLabel(kFailedText))
    , m_busy(new CircularProgress(this, 24))
{
    setObjectName(QStringLiteral("ListStateView"));
    auto* contentColumn = new QVBoxLayout(m_contentPage);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    m_failed->setObjectName(QStringLiteral("listLoadFailed"));
    m_failed->setTextFormat(Qt::PlainText);
    m_failed->setAlignment(Qt::AlignCenter);
    m_failed->setWordWrap(true);
    QPalette palette = m_failed->palette();
    palette.setColor(QPalette::WindowText, style::kDarkGrey);
    m_failed->setPalette(palette);
    // The order of these three calls fixes the indexes setState uses: 0 content, 1 loading, 2
    // failed.
    m_stack->addWidget(m_contentPage);
    m_stack->addWidget(centredPage(m_indicator, this));
    m_stack->addWidget(centredPage(m_failed, this, true));
    m_busy->setObjectName(QStringLiteral("listReloading"));
    m_busy->hide();
    // A hidden view does not ask here; showEvent makes the same check once it is shown again.
    connect(&BackendReach::instance(), &BackendReach::back, this, [this] {
        if (isVisible())
            askAgainAfterAFailure();
    });
}

void ListStateView::follow(const LoadGeneration& loads, std::function<void()> askAgain)
{
    // Without these, a view that follows a second load would still be driven by the first one's
    // signals.
    disconnect(m_following);
    disconnect(m_followingAwaits);
    m_askAgain = std::move(askAgain);
    m_loads = &loads;
    // The raw pointer is safe to read in the slot because Qt drops the connection when the load is
    // destroyed.
    m_following = connect(&loads, &LoadGeneration::stateChanged, this, [this, generation = &loads] {
        m_failed->setText(failureText(*generation));
        setState(generation->state());
        showAwaiting(generation->awaiting());
    });
    m_followingAwaits =
        connect(&loads, &LoadGeneration::awaitingChanged, this,
                [this, generation = &loads] { showAwaiting(generation->awaiting()); });
    // The signals only tell of later changes, so the present state is taken over by hand. The text
    // is set before the state, so the failure page never appears with an older line.
    m_failed->setText(failureText(loads));
    setState(loads.state());
    showAwaiting(loads.awaiting());
}

void ListStateView::showAwaiting(bool awaiting)
{
    // Only over a list on show: the large indicator stands in for one that is not.
    const bool shows = awaiting && m_state == LoadState::Loaded && m_content;
    // isVisibleTo(this) tells whether the indicator is shown within the view, even while the view
    // itself is hidden; isVisible() would be false then and the comparison would go wrong.
    if (shows == m_busy->isVisibleTo(this))
        return;
    m_busy->setVisible(shows);
    if (shows) {
        m_busy->raise();
        m_busy->move((width() - m_busy->width()) / 2, 8);
    }
}

void ListStateView::askAgainAfterAFailure()
{
    // A list that got its answer (a missing list, a server error) would get the same one.
    if (m_state == LoadState::Failed && m_askAgain && m_loads && m_loads->failedWithoutAnswer())
        m_askAgain();
}

void ListStateView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first time, the screen makes its own first load.
    if (std::exchange(m_shownBefore, true))
        askAgainAfterAFailure();
}

void ListStateView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout places the busy indicator, so each resize centres it again, 8 below the top edge.
    m_busy->move((width() - m_busy->width()) / 2, 8);
}

void ListStateView::keepHeightWhileLoading(int height)
{
    // In any other state no answer is due that would lift the minimum again, so the call is
    // ignored.
    if (m_state == LoadState::Loading)
        setMinimumHeight(height);
}

void ListStateView::setState(LoadState state)
{
    // The height is read before the page changes. A visible list 900 high that goes back to
    // loading keeps the view at least 900 high, until Loaded or Failed sets the minimum to 0.
    // m_state must be set before keepHeightWhileLoading, which checks it.
    const int shown = height();
    const bool hides = state == LoadState::Loading && m_state == LoadState::Loaded && isVisible();
    m_state = state;
    if (hides)
        keepHeightWhileLoading(shown);
    else if (state != LoadState::Loading)
        setMinimumHeight(0);
    if (state != LoadState::Loaded)
        m_busy->hide();
    switch (state) {
    case LoadState::Loading:
        m_stack->setCurrentIndex(1);
        break;
    case LoadState::Failed:
        m_stack->setCurrentIndex(2);
        break;
    case LoadState::Loaded:
        m_stack->setCurrentIndex(0);
        break;
    }
}

void ListStateView::setContent(QWidget* list)
{
    // Passing the list already held must change nothing: going on would schedule it for deletion
    // and then show it again.
    if (m_content == list)
        return;
    if (m_content) {
        m_contentPage->layout()->removeWidget(m_content);
        m_content->hide();
        // Deletion waits for the event loop, so a list replaced from within one of its own signals
        // is not destroyed in mid-call. Null is accepted as the new list and leaves the page
        // empty.
        m_content->deleteLater();
    }
    m_content = list;
    if (list) {
        list->setParent(m_contentPage);
        m_contentPage->layout()->addWidget(list);
        list->show();
    }
}

} // namespace ulvo
