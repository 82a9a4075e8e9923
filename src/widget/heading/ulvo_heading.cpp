/*
 * Paints a small bar beside a title label and passes title reads and writes straight to that
 * label, so no copy of the text is held here. The bar's size comes from the constants of
 * ULVOHeading.
 */
#include "widget/heading/ulvo_heading.h"

#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QPainter>

namespace ulvo {

namespace {

// Fully rounded ends: the radius is half the bar's width.
class HeadingBar : public QWidget {
public:
    explicit HeadingBar(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(ULVOHeading::kBarWidth, ULVOHeading::kBarHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(style::kAccentBlue);
        // Dividing by 2.0 keeps the half pixel of an odd width; the present width of 12 gives a
        // radius of 6.
        const qreal r = width() / 2.0;
        p.drawRoundedRect(QRectF(rect()), r, r);
    }
};

} // namespace

ULVOHeading::ULVOHeading(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_bar(new HeadingBar(this))
    , m_title(new ElidedLabel(title, 16, palette().color(QPalette::WindowText), 1, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_bar, 0, Qt::AlignVCenter);
    // The stretch of 1 against the bar's 0 hands all spare width to the title.
    row->addWidget(m_title, 1, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ULVOHeading::setTitle(const QString& title)
{
    m_title->setText(title);
}

QString ULVOHeading::title() const
{
    return m_title->text();
}

} // namespace ulvo
