#include "widget/card/ulvo_card.h"

#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace ulvo {

namespace {

const QString kInProgress = QStringLiteral("In Progress");

} // namespace

ULVOCard::ULVOCard(QWidget* context, const ULVOCardModel& card, OnTap onTap, QWidget* parent)
    : QFrame(parent)
    , m_context(context)
    , m_width(this, context)
    , m_card(card)
    , m_onTap(std::move(onTap))
    , m_name(new ElidedLabel(card.name, 16, style::kDarkGrey, 1, this))
    , m_status(new ElidedLabel(
          card.status, 12, card.status == kInProgress ? style::kProgressGreen : style::kMutedGrey,
          1, this))
    , m_description(new ElidedLabel(card.description, 11, style::kMutedGrey, 3, this))
    , m_viewDetails(new QPushButton(QStringLiteral("View Details"), this))
{
    style::makeCard(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    // Filled before it is set: a layout made on the card would post a layout request while the
    // card's polish request is still queued, and each such post scans the whole event queue,
    // so a grid of n cards cost n squared. Set once filled, it is laid out when first shown.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addWidget(m_name);
    column->addWidget(m_status);
    column->addSpacing(16);
    // The fixed heading is drawn by the card: one widget fewer per card on pages of hundreds.
    QFont headingFont = font();
    headingFont.setPixelSize(12);
    m_headingFont = headingFont;
    m_heading = new QSpacerItem(0, QFontMetrics(headingFont).lineSpacing(), QSizePolicy::Ignored,
                                QSizePolicy::Fixed);
    column->addItem(m_heading);
    column->addWidget(m_description);
    column->addSpacing(16);
    // A card taller than its texts (beside one with a longer description) keeps "View
    // Details" at its foot, level with its neighbours'.
    column->addStretch(1);
    m_viewDetails->setProperty("ulvoRole", "textButton");
    m_viewDetails->setFlat(true);
    m_viewDetails->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_viewDetails, 0, Qt::AlignHCenter);
    setLayout(column);

    connect(m_viewDetails, &QPushButton::clicked, this, [this] {
        // Copies: the callback may navigate away and delete this card while it runs.
        const OnTap onTap = m_onTap;
        const ULVOCardModel card = m_card;
        if (onTap)
            onTap(m_context ? m_context.data() : this, card);
    });
    m_width.watch();
}

void ULVOCard::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect area = m_heading->geometry();
    if (area.width() <= 0)
        return;
    QPainter painter(this);
    painter.setPen(style::kDarkGrey);
    painter.setFont(m_headingFont);
    const QString text =
        QFontMetrics(m_headingFont)
            .elidedText(QStringLiteral("Description"), Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void ULVOCard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_headingFont = font();
        m_headingFont.setPixelSize(12);
    }
    QFrame::changeEvent(event);
}

QSize ULVOCard::sizeHint() const
{
    return {m_width.hint(), QFrame::sizeHint().height()};
}

QSize ULVOCard::minimumSizeHint() const
{
    return {sizeHint().width(), QFrame::minimumSizeHint().height()};
}

} // namespace ulvo
