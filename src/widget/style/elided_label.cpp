#include "widget/style/elided_label.h"

#include "widget/style/emoji_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ulvo {

namespace {

// A line with emojis: those in the colour emoji fonts, on the baseline of the text font's lines.
void drawWithEmojis(QPainter& painter, const QFont& font, const QRect& area, const QString& line,
                    const QList<QTextLayout::FormatRange>& runs)
{
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(runs);
    layout.beginLayout();
    QTextLine only = layout.createLine();
    if (only.isValid())
        only.setLineWidth(area.width());
    layout.endLayout();
    if (!only.isValid())
        return;
    const QFontMetrics fm(font);
    const qreal baseline = area.top() + (area.height() - fm.height()) / 2.0 + fm.ascent();
    layout.draw(&painter, QPointF(area.left(), baseline - only.ascent()));
}

} // namespace

ElidedLabel::ElidedLabel(const QString& text, int pixelSize, const QColor& colour, int maxLines,
                         QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_colour(colour)
    , m_maxLines(std::max(1, maxLines))
{
    QFont f = font();
    f.setPixelSize(pixelSize);
    setFont(f);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setHeightForWidth(m_maxLines > 1);
    if (m_maxLines > 1)
        policy.setVerticalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
}

void ElidedLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    forgetLayout();
    updateGeometry();
    update();
}

void ElidedLabel::setTextColor(const QColor& colour)
{
    m_colour = colour;
    update();
}

void ElidedLabel::forgetLayout()
{
    m_recent[0] = {};
    m_recent[1] = {};
    m_textWidth = -1;
}

void ElidedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        forgetLayout();
    QWidget::changeEvent(event);
}

QStringList ElidedLabel::displayedLines(int width) const
{
    if (width < 0)
        width = this->width();
    if (m_recent[0].width == width)
        return m_recent[0].lines;
    std::swap(m_recent[0], m_recent[1]);
    if (m_recent[0].width != width)
        m_recent[0] = {width, layoutLines(width)};
    return m_recent[0].lines;
}

QStringList ElidedLabel::layoutLines(int width) const
{
    const QFontMetrics fm(font());
    QStringList lines;
    if (m_text.isEmpty() || width <= 0)
        return lines;
    if (m_maxLines == 1) {
        QString single = m_text;
        single.replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines << fm.elidedText(single, Qt::ElideRight, width);
        return lines;
    }
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Emojis take the widths they are drawn with.
    if (const auto runs = emojiRuns(m_text); !runs.isEmpty())
        layout.setFormats(runs);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (lines.size() == m_maxLines - 1) {
            // The last allowed line takes the rest of the text, cut to fit.
            QString rest = m_text.mid(line.textStart());
            rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
            lines << fm.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << m_text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

int ElidedLabel::heightForWidth(int width) const
{
    const int count = std::max<qsizetype>(1, displayedLines(width).size());
    return count * QFontMetrics(font()).lineSpacing();
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    // Rounded up: at a width rounded down the text would be cut by its own last pixel.
    if (m_textWidth < 0)
        m_textWidth = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_text)));
    const int w = m_textWidth;
    return {w, m_maxLines > 1 ? heightForWidth(std::max(width(), 1)) : fm.lineSpacing()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, QFontMetrics(font()).lineSpacing()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.setFont(font());
    const QFontMetrics fm(font());
    int y = 0;
    for (const QString& line : displayedLines()) {
        const QRect area(0, y, width(), fm.lineSpacing());
        if (const auto runs = emojiRuns(line); !runs.isEmpty())
            drawWithEmojis(painter, font(), area, line, runs);
        else
            painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += fm.lineSpacing();
    }
}

} // namespace ulvo
