#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace ulvo {

// One comment of a topic's feedback list: the rater's icon and name over the comment.
class RatingFeedbackCard : public QWidget {
    Q_OBJECT
public:
    RatingFeedbackCard(const QString& feedback, const QString& raterName,
                       QWidget* parent = nullptr);

    QLabel* raterLabel() const { return m_rater; }
    QLabel* feedbackLabel() const { return m_feedback; }

private:
    QLabel* m_rater;
    QLabel* m_feedback;
};

} // namespace ulvo
