#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/rating_feedback_detail.h"

#include "pages/common/courses/widget/chapterdetail/chapter_widget.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/ui/rating_feedback_detail_thunks.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/widget/rating_feedback_bottom_detail.h"
#include "widget/card/list_state_view.h"
#include "widget/style/window_width.h"

#include <QVBoxLayout>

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
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        if (auto* page = qobject_cast<const RatingFeedbackDetail*>(w))
            return const_cast<RatingFeedbackDetail*>(page);
    }
    return nullptr;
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
        store, this, [](const RatingFeedbackDetailAppState& s) -> const auto& { return s; },
        [this](const RatingFeedbackDetailAppState& s) { render(s); });
    loadAll();
}

void RatingFeedbackDetail::loadAll()
{
    baseDispatch<RatingFeedbackDetailAppState>(
        this, ratingfeedbackdetail::initialFetchSubjectTopic(this));
    baseDispatch<RatingFeedbackDetailAppState>(this,
                                               ratingfeedbackdetail::initialRatingDetail(this));
}

void RatingFeedbackDetail::render(const RatingFeedbackDetailAppState& state)
{
    // The strip is made anew on every change, so it starts scrolled to its first topic; the
    // ratings panel is updated in place.
    if (m_strip) {
        m_content->removeWidget(m_strip);
        m_strip->hide();
        m_strip->deleteLater();
    }
    m_strip =
        new ChapterWidget(QStringLiteral("Rating & Feedback"), state.allTopic, &onPressedTopic);
    m_strip->followLoads(m_topicLoads);
    m_content->insertWidget(0, m_strip);
    m_ratings->setTitle(state.selectedItem.name);
    m_ratings->setCards(state.ratingFeedbackCard);
}

} // namespace ulvo
