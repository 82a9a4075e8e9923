#pragma once

#include <QWidget>

#include <cstdint>

namespace ulvo {

// The rating offered to a student after a class, for the class's topic.
class RatingFeedbackPopup : public QWidget {
    Q_OBJECT
public:
    // The dialog content for the topic.
    static QWidget* getScreen(std::int64_t topicId);

    std::int64_t topicId() const { return m_topicId; }

private:
    explicit RatingFeedbackPopup(std::int64_t topicId, QWidget* parent = nullptr);

    std::int64_t m_topicId;
};

} // namespace ulvo
