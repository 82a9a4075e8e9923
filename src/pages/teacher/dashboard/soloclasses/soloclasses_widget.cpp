#include "pages/teacher/dashboard/soloclasses/soloclasses_widget.h"

#include "navigation/page_moves.h"
#include "pages/teacher/dashboard/dashboard_rows.h"
#include "pages/teacher/dashboard/ui/dashboard_thunks.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"
#include "widget/card/latest_solo_class_card.h"

#include <QPushButton>

namespace ulvo {

QWidget* Soloclasses::getScreen()
{
    return getBaseScreen<SoloClassesWidgetAppState>(soloClassWidgetReducer,
                                                    SoloClassesWidgetAppState{}, new Soloclasses);
}

bool Soloclasses::dispatch(const QWidget* context, const Action& action)
{
    return baseDispatch<SoloClassesWidgetAppState>(context, action);
}

void Soloclasses::handleSeeAll(QWidget* context)
{
    pushWithoutAnimation(context, SoloclassTopicDetailScreen::getScreen(ULVOCardModel{}));
}

Soloclasses::Soloclasses()
    : StoreScreen(Look{.heading = QStringLiteral("Solo Classes"),
                       .buttonText = QStringLiteral("See All"),
                       .buttonRole = "linkButton"})
{
    setObjectName(QStringLiteral("Soloclasses"));
    followLoads(m_loads, [this] { dispatch(this, getSoloClass(this, m_loads.reload(this))); });
    connect(headerButton(), &QPushButton::clicked, this, [this] { handleSeeAll(this); });
}

void Soloclasses::attach(const std::shared_ptr<Store<SoloClassesWidgetAppState>>& store)
{
    connectStore(
        store, this,
        [](const SoloClassesWidgetAppState& s) -> const auto& { return s.latestSoloClassesData; },
        [this](const std::vector<LatestSoloClassCardModel>& rows) {
            std::vector<QWidget*> cards;
            for (const auto& row : rows)
                cards.push_back(new LatestSoloClassCard(this, row, [row](QWidget* context) {
                    pushWithoutAnimation(
                        context, SoloclassTopicDetailScreen::getScreen(soloClassTopicCard(row)));
                }));
            showRows(std::move(cards));
        });
    dispatch(this, getSoloClass(this, m_loads.next(this)));
}

} // namespace ulvo
