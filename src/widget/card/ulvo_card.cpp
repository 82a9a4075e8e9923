/*
 * Builds a card's column of name, status, heading, description and button, and takes its width
 * from the window rule instead of its content. The heading is not a widget: a spacer keeps its
 * place in the column and paintEvent draws the text there, in a font changeEvent derives from the
 * card's own. The action given to endCardColumn passes the context, the callback and the card's
 * own copy of the model to tapCard.
 */
#include "widget/card/ulvo_card.h"

#include "widget/card/card_column.h"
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

// Compared exactly, case included: "In Progress" turns the status green, while "in progress" would
// get the muted grey.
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
    QVBoxLayout* column = beginCardColumn(this);
    column->addWidget(m_name);
    column->addWidget(m_status);
    column->addSpacing(16);
    // The fixed heading is drawn by the card: one widget fewer per card on pages of hundreds.
    QFont headingFont = font();
    headingFont.setPixelSize(12);
    m_headingFont = headingFont;
    // One text line high, and with its width ignored, so the heading never asks the column for
    // more room.
    m_heading = new QSpacerItem(0, QFontMetrics(headingFont).lineSpacing(), QSizePolicy::Ignored,
                                QSizePolicy::Fixed);
    column->addItem(m_heading);
    // m_context is a QPointer: once the context widget is destroyed, tapCard is given null and not
    // a dangling pointer.
    endCardColumn(this, column, m_description, m_viewDetails,
                  [this] { tapCard(this, m_context.data(), m_onTap, m_card); });
    m_width.watch();
}

void ULVOCard::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // The layout sets the spacer's rectangle; without any width there is no room for text, so
    // nothing is drawn.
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
    // The heading font is a copy, so a new card font does not reach it by itself; the size goes
    // back to 12 pixels after each change.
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
    // The minimum width equals the preferred one, so a layout that respects minimum sizes does not
    // squeeze the card below the rule's width.
    return {sizeHint().width(), QFrame::minimumSizeHint().height()};
}

} // namespace ulvo
