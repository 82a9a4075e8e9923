#pragma once

#include "base/ui/base.h"
#include "widget/popups/rating/rating_redux.h"

#include <cstdint>

class QLabel;
class QScrollArea;

namespace ulvo {

class ProgressButton;
class StarRatingBar;
class TextFieldWithoutSuffix;

// The rating a student is asked for after leaving a live class: stars and a written feedback
// on the class's topic, sent with "Send".
class RatingFeedbackPopup : public StoreScreen<RatingAppState> {
    Q_OBJECT
public:
    // The dialog for the topic under a store of its own; the caller shows it as a dialog.
    static QWidget* getScreen(std::int64_t topicId);

    QLabel* titleLabel() const { return m_title; }
    StarRatingBar* stars() const { return m_stars; }
    TextFieldWithoutSuffix* feedbackField() const { return m_feedback; }
    ProgressButton* sendButton() const { return m_send; }

protected:
    void attach(const std::shared_ptr<Store<RatingAppState>>& store) override;

private:
    RatingFeedbackPopup();

    QLabel* m_title = nullptr;
    QScrollArea* m_box = nullptr;
    StarRatingBar* m_stars = nullptr;
    TextFieldWithoutSuffix* m_feedback = nullptr;
    ProgressButton* m_send = nullptr;
};

} // namespace ulvo
