#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "widget/card/card_width.h"

#include <QFont>
#include <QFrame>
#include <QPointer>

#include <functional>

class QPushButton;
class QSpacerItem;

namespace ulvo {

class ElidedLabel;

// The card of a course, subject, chapter or topic with its "View Details" action. Its width
// follows the window: one fifth of it when wide, six tenths otherwise; its height is the
// caller's.
class ULVOCard : public QFrame {
    Q_OBJECT
public:
    using OnTap = std::function<void(QWidget* context, const ULVOCardModel& card)>;

    ULVOCard(QWidget* context, const ULVOCardModel& card, OnTap onTap, QWidget* parent = nullptr);

    qreal preferredWidth() const { return m_width.preferred(); }

    const ULVOCardModel& card() const { return m_card; }
    ElidedLabel* nameLabel() const { return m_name; }
    ElidedLabel* statusLabel() const { return m_status; }
    ElidedLabel* descriptionLabel() const { return m_description; }
    QPushButton* viewDetailsButton() const { return m_viewDetails; }

    QSize sizeHint() const override;
    // The window decides the width, not the content: a narrow card clips its content.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPointer<QWidget> m_context;
    CardWidthRule m_width;
    ULVOCardModel m_card;
    OnTap m_onTap;
    ElidedLabel* m_name;
    ElidedLabel* m_status;
    ElidedLabel* m_description;
    QPushButton* m_viewDetails;
    QSpacerItem* m_heading;
    QFont m_headingFont;
};

} // namespace ulvo
