#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/rating_feedback_detail_redux.h"

class QVBoxLayout;

namespace ulvo {

class ListStateView;

class ChapterWidget;
class RatingFeedbackBottomWidgets;

// A topic's ratings and comments under a strip of all the subject's topics, beside the
// upcoming-classes panel. It loads the topics and the shown topic's ratings when first shown
// and again whenever the window turns wide or narrow; a topic in the strip switches the ratings
// to it in place.
class RatingFeedbackDetail : public StoreScreen<RatingFeedbackDetailAppState> {
    Q_OBJECT
public:
    // The page for `card`'s topic under a store of its own.
    static QWidget* getScreen(const ULVOCardModel& card);

    // The strip's handler: shows the tapped topic's ratings.
    static void onPressedTopic(QWidget* context, const ULVOCardModel& card);

    // The page that holds `context`; null when there is none.
    static RatingFeedbackDetail* of(const QWidget* context);
    // New loads of the topics and of the ratings: older ones of the same kind go stale.
    LoadTicket nextTopicLoad() { return m_topicLoads.next(this); }
    LoadTicket nextRatingLoad() { return m_ratingLoads.next(this); }

    ChapterWidget* topicStrip() const { return m_strip; }
    RatingFeedbackBottomWidgets* ratings() const { return m_ratings; }
    ListStateView* ratingsState() const { return m_ratingsState; }

protected:
    void attach(const std::shared_ptr<Store<RatingFeedbackDetailAppState>>& store) override;

private:
    RatingFeedbackDetail();
    void render(const std::vector<ULVOCardModel>& topics, const ULVOCardModel& topic,
                const std::vector<RatingFeedbackCardModal>& cards);
    void loadAll();

    QVBoxLayout* m_content = nullptr;
    ChapterWidget* m_strip = nullptr;
    RatingFeedbackBottomWidgets* m_ratings = nullptr;
    LoadGeneration m_topicLoads;
    LoadGeneration m_ratingLoads;
    ListStateView* m_ratingsState = nullptr;
};

} // namespace ulvo
