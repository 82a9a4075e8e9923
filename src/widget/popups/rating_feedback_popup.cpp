/*
 * Builds a small widget with one label for a topic id, handed out by getScreen because the
 * constructor is private.
 */
#include "widget/popups/rating_feedback_popup.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

RatingFeedbackPopup::RatingFeedbackPopup(std::int64_t topicId, QWidget* parent)
    : QWidget(parent)
    , m_topicId(topicId)
{
    setObjectName(QStringLiteral("RatingFeedbackPopup"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Rate the class"), this));
    setMinimumSize(300, 120);
}

QWidget* RatingFeedbackPopup::getScreen(std::int64_t topicId)
{
    // Made without a parent, so the caller must give it an owner.
    return new RatingFeedbackPopup(topicId);
}

} // namespace ulvo
