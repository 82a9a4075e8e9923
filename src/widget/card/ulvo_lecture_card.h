#pragma once

#include "apiservices/models/cards/lecture_card_model.h"
#include "widget/card/card_width.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class QPushButton;

namespace ulvo {

class ElidedLabel;

// The card of one lecture or solo class: its name with the date at the right, the topic and the
// class level, its description and "View Details". As wide as a ULVOCard; 230 logical pixels
// high unless its place says otherwise (a lower strip makes it lower). Never shows the status or
// the ids.
class ULVOLectureCard : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHeight = 230;

    using OnTap = std::function<void(QWidget* context, const LectureCardModel& card)>;

    ULVOLectureCard(QWidget* context, const LectureCardModel& card, OnTap onTap,
                    QWidget* parent = nullptr);

    const LectureCardModel& card() const { return m_card; }
    ElidedLabel* nameLabel() const { return m_name; }
    ElidedLabel* dateLabel() const { return m_date; }
    ElidedLabel* topicLabel() const { return m_topic; }
    ElidedLabel* levelLabel() const { return m_level; }
    ElidedLabel* descriptionLabel() const { return m_description; }
    QPushButton* viewDetailsButton() const { return m_viewDetails; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Its height is fixed by its place, not by how its texts wrap.
    bool hasHeightForWidth() const override { return false; }

private:
    QPointer<QWidget> m_context;
    CardWidthRule m_width;
    LectureCardModel m_card;
    OnTap m_onTap;
    ElidedLabel* m_name;
    ElidedLabel* m_date;
    ElidedLabel* m_topic;
    ElidedLabel* m_level;
    ElidedLabel* m_description;
    QPushButton* m_viewDetails;
};

} // namespace ulvo
