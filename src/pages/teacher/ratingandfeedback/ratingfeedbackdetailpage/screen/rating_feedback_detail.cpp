#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/rating_feedback_detail.h"

#include "base/ui/retire.h"
#include "pages/common/courses/widget/chapterdetail/chapter_widget.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/ui/rating_feedback_detail_thunks.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/widget/rating_feedback_bottom_detail.h"
#include "widget/card/list_state_view.h"
#include "widget/style/window_width.h"

#include <QVBoxLayout>

#include <tuple>

namespace ulvo {

RatingFeedbackDetail::RatingFeedbackDetail()
{
    setObjectName(QStringLiteral("RatingFeedbackDetail"));
    auto* content = new QWidget;
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(16);
    m_ratings = new RatingFeedbackBottomWidgets(QString(), {});
    m_ratingsState = new ListStateView(content);
    m_ratingsState->setContent(m_ratings);
    m_ratingsState->follow(m_ratingLoads);
    m_content->addWidget(m_ratingsState);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(upcomingContentPage(content));
}

QWidget* RatingFeedbackDetail::getScreen(const ULVOCardModel& card)
{
    RatingFeedbackDetailAppState initial;
    initial.selectedItem = card;
    return getBaseScreen<RatingFeedbackDetailAppState>(
        ratingFeedbackDetailStateReducer, std::move(initial), new RatingFeedbackDetail);
}

RatingFeedbackDetail* RatingFeedbackDetail::of(const QWidget* context)
{
    return ancestorOf<RatingFeedbackDetail>(context);
}

void RatingFeedbackDetail::onPressedTopic(QWidget* context, const ULVOCardModel& card)
{
    baseDispatch<RatingFeedbackDetailAppState>(
        context, ratingfeedbackdetail::showRatingFeedbackDetail(context, card));
}

void RatingFeedbackDetail::attach(const std::shared_ptr<Store<RatingFeedbackDetailAppState>>& store)
{
    reloadOnWidthSwitch(this, [this] { loadAll(); });
    connectStore(
        store, this,
        [](const RatingFeedbackDetailAppState& s) {
            return selectedParts(s.allTopic, s.selectedItem, s.ratingFeedbackCard);
        },
        [this](const auto& shown) {
            render(std::get<0>(shown), std::get<1>(shown), std::get<2>(shown));
        });
    loadAll();
}

void RatingFeedbackDetail::loadAll()
{
    baseDispatch<RatingFeedbackDetailAppState>(
        this, ratingfeedbackdetail::initialFetchSubjectTopic(this));
    baseDispatch<RatingFeedbackDetailAppState>(this,
                                               ratingfeedbackdetail::initialRatingDetail(this));
}

void RatingFeedbackDetail::render(const std::vector<ULVOCardModel>& topics,
                                  const ULVOCardModel& topic,
                                  const std::vector<RatingFeedbackCardModal>& cards)
{
    // The strip is made anew on every change, so it starts scrolled to its first topic; the
    // ratings panel is updated in place.
    retire(m_content, m_strip);
    m_strip = new ChapterWidget(QStringLiteral("Rating & Feedback"), topics, &onPressedTopic);
    m_strip->followLoads(m_topicLoads);
    place(m_content, m_strip, 0);
    m_ratings->setTitle(topic.name);
    m_ratings->setCards(cards);
}

} // namespace ulvo
