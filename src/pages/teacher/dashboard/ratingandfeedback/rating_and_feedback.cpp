#include "pages/teacher/dashboard/ratingandfeedback/rating_and_feedback.h"

#include "navigation/page_moves.h"
#include "pages/teacher/dashboard/dashboard_rows.h"
#include "pages/teacher/dashboard/ui/dashboard_thunks.h"
#include "pages/teacher/ratingandfeedback/mainpage/rating_and_feedback.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/rating_feedback_detail.h"
#include "widget/card/latest_completed_class_card.h"

#include <QPushButton>

namespace ulvo {

QWidget* RatingFeedback::getScreen()
{
    return getBaseScreen<RatingFeedbackWidgetAppState>(
        ratingFeedbackWidgetReducer, RatingFeedbackWidgetAppState{}, new RatingFeedback);
}

bool RatingFeedback::dispatch(const QWidget* context, const Action& action)
{
    return baseDispatch<RatingFeedbackWidgetAppState>(context, action);
}

void RatingFeedback::handleSeeAll(QWidget* context)
{
    pushWithoutAnimation(context, new RatingAndFeedback);
}

RatingFeedback::RatingFeedback()
    : StoreScreen(Look{.heading = QStringLiteral("Rating & Feedback"),
                       .buttonText = QStringLiteral("See All"),
                       .buttonRole = "inkLinkButton",
                       .orientation = Qt::Vertical,
                       .listHeight = 500,
                       .rowGap = 0})
{
    setObjectName(QStringLiteral("RatingFeedback"));
    followLoads(m_loads,
                [this] { dispatch(this, getLatestCompletedClass(this, m_loads.reload(this))); });
    connect(headerButton(), &QPushButton::clicked, this, [this] { handleSeeAll(this); });
}

void RatingFeedback::attach(const std::shared_ptr<Store<RatingFeedbackWidgetAppState>>& store)
{
    connectStore(
        store, this, [](const RatingFeedbackWidgetAppState& s) -> const auto& {
            return s.latestCompletedClassData;
        },
        [this](const std::vector<LatestCompletedClassCardModel>& rows) {
            std::vector<QWidget*> cards;
            for (const auto& row : rows) {
                auto* card = new LatestCompletedClassCard(row, this, [row](QWidget* context) {
                    pushWithoutAnimation(
                        context, RatingFeedbackDetail::getScreen(completedClassTopicCard(row)));
                });
                card->setSpansParent(true); // a vertical list gives each row its whole width
                cards.push_back(card);
            }
            showRows(std::move(cards));
        });
    dispatch(this, getLatestCompletedClass(this, m_loads.next(this)));
}

} // namespace ulvo
