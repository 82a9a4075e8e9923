#pragma once

#include "widget/card/card_width.h"

#include <QFrame>
#include <QPointer>
#include <QString>

#include <functional>

class QPushButton;

namespace ulvo {

class ElidedLabel;

// The small white card of the dashboard lists: a title, a subtitle, "Description" with a
// description of a few lines, and a centred "View Details". Its width follows the window like
// a ULVOCard's: one fifth of it when wide, six tenths otherwise.
class DashboardRowCard : public QFrame {
    Q_OBJECT
public:
    struct Look {
        int descriptionLines = 3;
        // The toolkit's hover and press highlight on "View Details".
        bool highlightButton = false;
    };

    // What "View Details" does, given by the page that places the card: called with the
    // context (this card when the context is gone).
    using ViewDetails = std::function<void(QWidget* context)>;

    // `context` gives the window before the card is placed and is where "View Details" acts.
    DashboardRowCard(QWidget* context, const QString& title, const QString& subtitle,
                     const QString& description, Look look, ViewDetails onViewDetails,
                     QWidget* parent = nullptr);

    ElidedLabel* titleLabel() const { return m_title; }
    ElidedLabel* subtitleLabel() const { return m_subtitle; }
    ElidedLabel* descriptionLabel() const { return m_description; }
    QPushButton* viewDetailsButton() const { return m_viewDetails; }

    // In a vertical list the card takes the list's width instead of the window's share.
    void setSpansParent(bool spans);
    bool spansParent() const { return m_spansParent; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QPointer<QWidget> m_context;
    CardWidthRule m_width;
    ElidedLabel* m_title;
    ElidedLabel* m_subtitle;
    ElidedLabel* m_description;
    QPushButton* m_viewDetails;
    bool m_spansParent = false;
};

} // namespace ulvo
