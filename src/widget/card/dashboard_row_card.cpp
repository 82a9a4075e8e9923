/*
 * Stacks elided texts over a button in one column and reports a width that depends on the card's
 * mode. Normally the width comes from the window through the width rule, which also watches for
 * resizes. Once the card spans its parent, the size hints fall back to the frame's own layout.
 */
#include "widget/card/dashboard_row_card.h"

#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace ulvo {

DashboardRowCard::DashboardRowCard(QWidget* context, const QString& title, const QString& subtitle,
                                   const QString& description, Look look, ViewDetails onViewDetails,
                                   QWidget* parent)
    : QFrame(parent)
    , m_context(context)
    , m_width(this, context)
    , m_title(new ElidedLabel(title, 16, style::kInk, 1, this))
    , m_subtitle(new ElidedLabel(subtitle, 12, style::kInkMuted, 1, this))
    , m_description(new ElidedLabel(description, 11, style::kInkMuted, look.descriptionLines, this))
    , m_viewDetails(new QPushButton(QStringLiteral("View Details"), this))
{
    style::makeCard(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addWidget(m_title);
    column->addWidget(m_subtitle);
    column->addSpacing(16);
    column->addWidget(new ElidedLabel(QStringLiteral("Description"), 12, style::kInk, 1, this));
    column->addWidget(m_description);
    column->addSpacing(16);
    // A card taller than its texts (beside one with a longer description) keeps "View
    // Details" at its foot, level with its neighbours'.
    column->addStretch(1);
    m_viewDetails->setProperty("ulvoRole",
                               look.highlightButton ? "highlightTextButton" : "textButton");
    m_viewDetails->setFlat(true);
    m_viewDetails->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_viewDetails, 0, Qt::AlignHCenter);

    connect(m_viewDetails, &QPushButton::clicked, this,
            [this, onViewDetails = std::move(onViewDetails)] {
                // The callback may be empty, in which case a click does nothing. The context is a
                // QPointer that turns null when its widget is destroyed, and then the card stands
                // in for it.
                if (onViewDetails)
                    onViewDetails(m_context ? m_context.data() : this);
            });
    m_width.watch();
}

void DashboardRowCard::setSpansParent(bool spans)
{
    // The flag is set before the geometry update because both size hints branch on it when the
    // layout asks again.
    m_spansParent = spans;
    setSizePolicy(spans ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Preferred);
    updateGeometry();
}

QSize DashboardRowCard::sizeHint() const
{
    if (m_spansParent)
        return QFrame::sizeHint();
    return {m_width.hint(), QFrame::sizeHint().height()};
}

QSize DashboardRowCard::minimumSizeHint() const
{
    // A minimum width of zero lets a narrow list shrink the card below the width of its texts.
    if (m_spansParent)
        return {0, QFrame::minimumSizeHint().height()};
    // Minimum and preferred width are equal here, so a crowded row cannot squeeze the card and has
    // to overflow or scroll instead.
    return {sizeHint().width(), QFrame::minimumSizeHint().height()};
}

} // namespace ulvo
