#pragma once

#include "widget/card/model/lecture_card_model.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class QPushButton;

namespace ulvo {

class ElidedLabel;

// Stands in for the lecture card until its own card lands: the card's name and its
// "View Details" action, in a white card as wide as a ULVOCard.
class ULVOLectureCard : public QFrame {
    Q_OBJECT
public:
    using OnTap = std::function<void(QWidget* context, const LectureCardModel& card)>;

    ULVOLectureCard(QWidget* context, const LectureCardModel& card, OnTap onTap,
                    QWidget* parent = nullptr);

    const LectureCardModel& card() const { return m_card; }
    ElidedLabel* nameLabel() const { return m_name; }
    QPushButton* viewDetailsButton() const { return m_viewDetails; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QPointer<QWidget> m_context;
    LectureCardModel m_card;
    OnTap m_onTap;
    ElidedLabel* m_name;
    QPushButton* m_viewDetails;
};

} // namespace ulvo
