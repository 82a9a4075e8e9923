/*
 * Builds the solo class details page and keeps its panel in step with the store. getScreen() seeds
 * the store with the card and the list, and attach() then adds the strip and the state view,
 * connects the panel and starts the first load. A loaded class reaches the panel only through the
 * store: load() dispatches the fetch, and the connection passes the stored record to render().
 */
#include "pages/student/library/solo_class_details_screen.h"

#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/student/library/ui/solo_class_details_thunks.h"
#include "pages/student/library/widget/solo_all_lecture_widget.h"
#include "pages/student/library/widget/solo_detail_widget.h"
#include "widget/card/list_state_view.h"
#include "widget/style/window_width.h"

#include <QVBoxLayout>

namespace ulvo {

QWidget* SoloClassDetailsScreen::getScreen(const LectureCardModel& card, bool fromLibrary,
                                           std::vector<LectureCardModel> list)
{
    SoloDetailAppState initial;
    initial.selectedItem = card;
    initial.allSoloLecture = std::move(list);
    return getBaseScreen<SoloDetailAppState>(soloDetailReducer, std::move(initial),
                                             new SoloClassDetailsScreen(fromLibrary));
}

bool SoloClassDetailsScreen::dispatch(const QWidget* context, const Action& action)
{
    return baseDispatch<SoloDetailAppState>(context, action);
}

LectureCardModel SoloClassDetailsScreen::card() const
{
    // The store is looked up on each call, so the result follows where the page currently sits;
    // with no store above it, a default card is returned.
    const auto store = findStore<SoloDetailAppState>(this);
    return store ? store->state().selectedItem : LectureCardModel{};
}

std::vector<LectureCardModel> SoloClassDetailsScreen::lectures() const
{
    const auto store = findStore<SoloDetailAppState>(this);
    return store ? store->state().allSoloLecture : std::vector<LectureCardModel>{};
}

SoloClassDetailsScreen::SoloClassDetailsScreen(bool fromLibrary)
    : m_fromLibrary(fromLibrary)
{
    setObjectName(QStringLiteral("SoloClassDetailsScreen"));
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(16);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(upcomingContentPage(content));
}

void SoloClassDetailsScreen::attach(const std::shared_ptr<Store<SoloDetailAppState>>& store)
{
    // Held weakly, so the page does not keep the store alive through this member; load() has to
    // lock it each time.
    m_store = store;
    const SoloDetailAppState& state = store->state();
    // Built here and not in the constructor, because the list and the topic name come from the
    // store. Nothing in this class updates the strip afterwards, which fits a reducer that leaves
    // both values alone.
    m_strip = new SoloAlllectureWidget(state.allSoloLecture, state.selectedItem.topicName,
                                       m_fromLibrary, m_column->parentWidget());
    m_column->addWidget(m_strip);
    m_detailState = new ListStateView(m_column->parentWidget());
    // The view follows the loads before the first one is started at the end of attach().
    m_detailState->follow(m_loads);
    m_column->addWidget(m_detailState);
    // Connected before load(), so that render() is in place by the time an answer is stored.
    connectStore(
        store, this, [](const SoloDetailAppState& s) -> const auto& { return s.sololectureData; },
        [this](const Rec<SoloClassDetail>& detail) { render(detail); });

    // The switch passes `true`, which takes the ticket from reload(); the first load below takes
    // it from next().
    reloadOnWidthSwitch(this, [this] { load(true); });
    load();
}

void SoloClassDetailsScreen::load(bool again)
{
    // Once the store is gone the call does nothing, and no ticket is drawn for a load that would
    // not start.
    if (auto store = m_store.lock())
        store->dispatch(
            initialFetchSoloDetail(this, again ? m_loads.reload(this) : m_loads.next(this)));
}

void SoloClassDetailsScreen::render(const SoloClassDetail& detail)
{
    // A new panel for each record; the state view lets the old one go once control is back in
    // the event loop.
    // Built under the page, so that it finds the user's role and the window's width.
    m_detail = new SoloDetailWidget(detail, m_detailState);
    m_detailState->setContent(m_detail);
}

} // namespace ulvo
