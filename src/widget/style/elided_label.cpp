#include "widget/style/elided_label.h"

#include "base/text_bound.h"
#include "widget/style/emoji_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace ulvo {

namespace {

// What assistive technology reads of the label: its whole text, as of a plain label.
class ElidedLabelAccessible : public QAccessibleWidget {
public:
    explicit ElidedLabelAccessible(ElidedLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString given = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !given.isEmpty())
            return given;
        return static_cast<const ElidedLabel*>(object())->text();
    }
};

QAccessibleInterface* elidedLabelAccessible(const QString& key, QObject* object)
{
    if (key != QLatin1String(ElidedLabel::staticMetaObject.className()))
        return nullptr;
    auto* label = qobject_cast<ElidedLabel*>(object);
    return label ? new ElidedLabelAccessible(label) : nullptr;
}

// An ellipsis where the font has one, as eliding does.
QString ellipsisFor(const QFont& font)
{
    const QChar ellipsis(0x2026);
    return QFontMetricsF(font).inFont(ellipsis) ? QString(ellipsis) : QStringLiteral("...");
}

// No character that breaks a line, stands for a tab stop or separates the variants of a text:
// such a text in one line is exactly as wide as its measured width.
bool laysOutAsOneRun(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x9c || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
}

bool holdsRightToLeft(const QString& text)
{
    for (const char32_t c : QStringView(text).toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}

// The whole text in one unwrapped line, its emojis in the colour emoji fonts.
QTextLine layOutUnwrapped(QTextLayout& layout, const QString& text, const QFont& font,
                          const QList<QTextLayout::FormatRange>& runs)
{
    layout.setText(text);
    layout.setFont(font);
    // Its glyphs kept past endLayout(): measured and drawn from, it would be shaped again
    // each time, and each shaping decodes the emojis' pictures.
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(runs);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    return line;
}

// More characters than any line shows (2,560 pixels of the narrowest letters of a small font).
constexpr qint64 kCharsPerLine = 1000;
// A run without a break longer than this is cut by the label itself, not by a wrapping layout.
constexpr int kLongRun = 100;
// What breaks a long run in a right-to-left text for the wrapping layout, every few clusters.
constexpr QChar kInsertedBreak(u'\u200B');
constexpr int kInsertedBreakEvery = 8;

bool holdsLongUnbrokenRun(const QString& text)
{
    if (text.size() <= kLongRun)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype last = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        if (at - last > kLongRun)
            return true;
        last = at;
    }
    return false;
}

QString withBreaksInLongRuns(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / kInsertedBreakEvery + 1);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        if (at - from <= kLongRun) {
            out += QStringView(text).mid(from, at - from);
        } else {
            clusters.setPosition(from);
            int inRun = 0;
            qsizetype last = from;
            for (qsizetype c = clusters.toNextBoundary(); c > 0 && c <= at;
                 c = clusters.toNextBoundary()) {
                out += QStringView(text).mid(last, c - last);
                last = c;
                if (++inRun % kInsertedBreakEvery == 0 && c < at)
                    out += kInsertedBreak;
            }
            out += QStringView(text).mid(last, at - last);
        }
        from = at;
    }
    out += QStringView(text).mid(from);
    return out;
}

// Where a line of the given width starts in an area with room to spare.
qreal alignedLeft(Qt::Alignment alignment, qreal areaWidth, qreal lineWidth)
{
    const qreal free = std::max<qreal>(0, areaWidth - lineWidth);
    return alignment & Qt::AlignHCenter ? free / 2 : alignment & Qt::AlignRight ? free : 0;
}

// The baseline of a line of the text font centred in the area.
qreal baselineIn(const QRect& area, const QFontMetrics& fm)
{
    return area.top() + (area.height() - fm.height()) / 2.0 + fm.ascent();
}

// A line with emojis: those in the colour emoji fonts, on the baseline of the text font's lines.
void drawWithEmojis(QPainter& painter, const QFont& font, const QRect& area, const QString& line,
                    const QList<QTextLayout::FormatRange>& runs, Qt::Alignment alignment)
{
    QTextLayout layout;
    const QTextLine only = layOutUnwrapped(layout, line, font, runs);
    if (!only.isValid())
        return;
    const qreal left = area.left() + alignedLeft(alignment, area.width(), only.naturalTextWidth());
    layout.draw(&painter, QPointF(left, baselineIn(area, QFontMetrics(font)) - only.ascent()));
}

// The first of the ascending positions beyond the given one.
std::vector<int>::const_iterator after(const std::vector<int>& positions, int position)
{
    return std::upper_bound(positions.begin(), positions.end(), position);
}

// A stretch of text between emojis is shaped in pieces of about this many characters, cut after
// a blank: a position is measured along its piece, in time that grows with the piece's length.
constexpr int kPlainPiece = 256;

// An emoji as the colour emoji fonts draw it after the text font, shaped once per font: each
// shaping of an emoji decodes its picture again, so a text of thousands of emojis shaped as a
// whole took most of a second, each time it was laid out.
struct EmojiGlyphs {
    qreal advance = 0;
    qreal ascent = 0; // its line's, above the baseline
    QList<QGlyphRun> runs;
};

std::shared_ptr<const EmojiGlyphs> emojiGlyphs(const QString& cluster, const QFont& font)
{
    // Bounded: texts from outside may hold any number of sequences. Never destroyed: glyphs
    // released after the application has gone would reach for its fonts.
    constexpr qsizetype kMostKept = 4096;
    static auto& kept = *new QHash<QString, std::shared_ptr<const EmojiGlyphs>>;
    const QString key = font.key() + QChar(0x1f) + cluster;
    if (auto it = kept.constFind(key); it != kept.cend())
        return *it;
    if (kept.size() >= kMostKept)
        kept.clear();
    QTextLayout layout;
    const QTextLine line = layOutUnwrapped(layout, cluster, font, emojiRuns(cluster));
    auto glyphs = std::make_shared<EmojiGlyphs>();
    if (line.isValid()) {
        glyphs->advance = line.cursorToX(static_cast<int>(cluster.size()));
        glyphs->ascent = line.ascent();
        glyphs->runs = line.glyphRuns();
    }
    kept.insert(key, glyphs);
    return glyphs;
}

} // namespace

// Where each position of the text stands along its unwrapped line: the stretches between emojis
// shaped in the text font, each emoji from its glyphs shaped once.
struct ElidedLabel::Shaped {
    struct Emoji {
        int start;
        int length;
        std::shared_ptr<const EmojiGlyphs> glyphs;
    };
    std::vector<qreal> x;      // at every position, that of the cluster it is in
    std::vector<int> breaks;   // positions a line may end at
    std::vector<int> clusters; // cluster boundaries, after the first
    std::vector<Emoji> emojis; // in text order
    QString ellipsis;
    qreal ellipsisWidth = 0;

    qreal width(int from, int to) const
    {
        return x[static_cast<std::size_t>(to)] - x[static_cast<std::size_t>(from)];
    }
};

ElidedLabel::ElidedLabel(const QString& text, int pixelSize, const QColor& colour, int maxLines,
                         QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_colour(colour)
    , m_maxLines(std::max(1, maxLines))
{
    static const bool readable = [] {
        QAccessible::installFactory(elidedLabelAccessible);
        return true;
    }();
    Q_UNUSED(readable);
    QFont f = font();
    f.setPixelSize(pixelSize);
    setFont(f);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setHeightForWidth(m_maxLines > 1);
    if (m_maxLines > 1)
        policy.setVerticalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
}

ElidedLabel::~ElidedLabel() = default;

void ElidedLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    forgetLayout();
    updateGeometry();
    update();
    if (QAccessible::isActive() && accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ElidedLabel::setTextColor(const QColor& colour)
{
    m_colour = colour;
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment horizontal)
{
    m_alignment = horizontal & Qt::AlignHorizontal_Mask;
    update();
}

// A text longer than the label can show is laid out only as far as it can: shaping all of a
// 200,000-character title to show a line of it took seconds. Cut, it ends in an ellipsis.
const QString& ElidedLabel::shownText() const
{
    if (!m_shownKnown) {
        m_shownKnown = true;
        const qsizetype most =
            std::min<qint64>(qint64(m_maxLines) * kCharsPerLine, kMostShownChars);
        const qsizetype cut = clusterCut(m_text, most);
        m_shown = cut < m_text.size() ? m_text.left(cut) + ellipsisFor(font()) : m_text;
    }
    return m_shown;
}

void ElidedLabel::forgetLayout()
{
    m_shown.clear();
    m_shownKnown = false;
    for (Lines& lines : m_recent)
        lines = {};
    m_textWidth = -1;
    m_shaped.reset();
    m_shapedKnown = false;
}

void ElidedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        forgetLayout();
    QWidget::changeEvent(event);
}

const ElidedLabel::Shaped* ElidedLabel::shaped() const
{
    if (m_shapedKnown)
        return m_shaped.get();
    m_shapedKnown = true;
    const auto runs = emojiRuns(shownText());
    // Right-to-left text does not stand in one line from left to right: laid out the plain way.
    // A long unbroken run is cut here too: a wrapping layout scans it again for each line.
    if ((runs.isEmpty() && !holdsLongUnbrokenRun(shownText())) || holdsRightToLeft(shownText()))
        return nullptr;

    auto shaped = std::make_unique<Shaped>();
    const int n = static_cast<int>(shownText().size());
    shaped->x.assign(static_cast<std::size_t>(n) + 1, 0);
    const auto setX = [&](int at, qreal value) { shaped->x[static_cast<std::size_t>(at)] = value; };
    const auto xAt = [&](int at) { return shaped->x[static_cast<std::size_t>(at)]; };
    QTextBoundaryFinder wholeClusters(QTextBoundaryFinder::Grapheme, shownText());
    // Where a piece of a long stretch ends: after its last blank, or else at a cluster's end.
    const auto pieceEnd = [&](int from, int to) {
        if (to - from <= kPlainPiece)
            return to;
        int cut = from + kPlainPiece;
        for (int blank = cut; blank > from + 1; --blank) {
            if (shownText().at(blank - 1).isSpace())
                return blank;
        }
        wholeClusters.setPosition(cut);
        if (!wholeClusters.isAtBoundary())
            cut = static_cast<int>(wholeClusters.toNextBoundary());
        return cut > from && cut <= to ? cut : to;
    };
    // A piece of text without emojis, in the text font: a cluster's positions stand where it
    // starts.
    const auto measurePiece = [&](int from, int to) {
        const QString stretch = shownText().mid(from, to - from);
        QTextLayout layout;
        const QTextLine line = layOutUnwrapped(layout, stretch, font(), {});
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, stretch);
        int last = 0;
        for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
            const qreal at = line.isValid() ? line.cursorToX(static_cast<int>(end)) : 0;
            for (int i = last + 1; i < end; ++i)
                setX(from + i, xAt(from + last));
            setX(from + static_cast<int>(end), xAt(from) + at);
            last = static_cast<int>(end);
        }
    };
    const auto measurePlain = [&](int from, int to) {
        while (from < to) {
            const int end = pieceEnd(from, to);
            measurePiece(from, end);
            from = end;
        }
    };
    int plainFrom = 0;
    for (const auto& run : runs) {
        measurePlain(plainFrom, run.start);
        const QString emojis = shownText().mid(run.start, run.length);
        int last = 0;
        for (const int end : graphemeEnds(emojis)) {
            const int from = run.start + last;
            const int length = end - last;
            auto glyphs = emojiGlyphs(emojis.mid(last, length), font());
            for (int i = 1; i < length; ++i)
                setX(from + i, xAt(from));
            setX(from + length, xAt(from) + glyphs->advance);
            shaped->emojis.push_back({from, length, std::move(glyphs)});
            last = end;
        }
        plainFrom = run.start + run.length;
    }
    measurePlain(plainFrom, n);

    shaped->clusters = graphemeEnds(shownText());
    // A line never ends inside a cluster (between a flag's two halves, say).
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shownText());
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        if (std::binary_search(shaped->clusters.begin(), shaped->clusters.end(),
                               static_cast<int>(at)))
            shaped->breaks.push_back(static_cast<int>(at));
    }
    shaped->ellipsis = ellipsisFor(font());
    shaped->ellipsisWidth = QFontMetricsF(font()).horizontalAdvance(shaped->ellipsis);
    m_shaped = std::move(shaped);
    return m_shaped.get();
}

QStringList ElidedLabel::displayedLines(int width) const
{
    return linesAt(width < 0 ? this->width() : width).lines;
}

const ElidedLabel::Lines& ElidedLabel::linesAt(int width) const
{
    // The most recent first: a hit moves to the front, a miss takes the place of the oldest.
    auto hit = std::find_if(std::begin(m_recent), std::end(m_recent),
                            [width](const Lines& lines) { return lines.width == width; });
    if (hit == std::end(m_recent)) {
        hit = std::prev(std::end(m_recent));
        *hit = layoutLines(width);
    }
    std::rotate(std::begin(m_recent), hit, std::next(hit));
    return m_recent[0];
}

ElidedLabel::Lines ElidedLabel::layoutLines(int width) const
{
    Lines out;
    out.width = width;
    if (shownText().isEmpty() || width <= 0)
        return out;
    if (const Shaped* text = shaped())
        return layoutShaped(*text, width);
    // A text narrower than the line is shown whole: eliding or wrapping it would shape it once
    // more only to find that out.
    if (wholeWidth() <= width && laysOutAsOneRun(shownText())) {
        out.lines << (m_maxLines == 1 ? shownText() : shownText().trimmed());
        return out;
    }
    // No line shows more characters than it has pixels: what lies past that is not laid out.
    QString text = shownText();
    if (const qint64 most = qint64(m_maxLines) * width + 1; text.size() > most)
        text = text.left(clusterCut(text, static_cast<qsizetype>(most))) + ellipsisFor(font());
    const QFontMetrics fm(font());
    QStringList& lines = out.lines;
    if (m_maxLines == 1) {
        QString single = text;
        single.replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines << fm.elidedText(single, Qt::ElideRight, width);
        return out;
    }
    // Right-to-left text with a long unbroken run: invisible breaks in it, taken out again of
    // the lines.
    const QString laidOut = holdsLongUnbrokenRun(text) ? withBreaksInLongRuns(text) : text;
    const auto shownPart = [](QString part) {
        part.remove(kInsertedBreak);
        return part;
    };
    QTextLayout layout(laidOut, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Emojis take the widths they are drawn with.
    if (const auto runs = emojiRuns(laidOut); !runs.isEmpty())
        layout.setFormats(runs);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (lines.size() == m_maxLines - 1) {
            // The last allowed line takes the rest of the text, cut to fit.
            QString rest = shownPart(laidOut.mid(line.textStart()));
            rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
            lines << fm.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << shownPart(laidOut.mid(line.textStart(), line.textLength())).trimmed();
    }
    layout.endLayout();
    return out;
}

// Lines cut from the shaped text as a wrapping layout would: at the last break that fits, a
// word wider than the line anywhere; the last allowed line takes the rest, elided.
ElidedLabel::Lines ElidedLabel::layoutShaped(const Shaped& text, int width) const
{
    Lines out;
    out.width = width;
    const int n = static_cast<int>(shownText().size());
    const auto isSpace = [this](int i) { return shownText().at(i).isSpace(); };
    const auto trimmedEnd = [&](int from, int to) {
        while (to > from && isSpace(to - 1))
            --to;
        return to;
    };
    const auto add = [&](int from, int to, bool elided) {
        QString shown = shownText().mid(from, to - from);
        shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (elided)
            shown += text.ellipsis;
        out.lines << shown;
        out.spans.append({from, to - from, elided});
    };
    int start = 0;
    while (start < n && isSpace(start))
        ++start;
    while (start < n) {
        if (out.lines.size() == m_maxLines - 1) {
            const int end = trimmedEnd(start, n);
            if (text.width(start, end) <= width) {
                add(start, end, false);
                break;
            }
            // The longest run of whole clusters that leaves room for the ellipsis.
            int fit = start;
            for (auto c = after(text.clusters, start); c != text.clusters.end(); ++c) {
                if (text.width(start, *c) + text.ellipsisWidth > width)
                    break;
                fit = *c;
            }
            add(start, trimmedEnd(start, fit), true);
            break;
        }
        int end = -1;
        for (auto b = after(text.breaks, start); b != text.breaks.end(); ++b) {
            if (text.width(start, trimmedEnd(start, *b)) > width)
                break;
            end = *b;
        }
        if (end < 0) {
            // Not even one word fits: cut it, keeping at least one cluster on the line.
            for (auto c = after(text.clusters, start); c != text.clusters.end(); ++c) {
                if (end >= 0 && text.width(start, *c) > width)
                    break;
                end = *c;
            }
        }
        add(start, trimmedEnd(start, end), false);
        start = end;
        while (start < n && isSpace(start))
            ++start;
    }
    return out;
}

int ElidedLabel::heightForWidth(int width) const
{
    const int count = std::max<qsizetype>(1, displayedLines(width).size());
    return count * QFontMetrics(font()).lineSpacing();
}

// Rounded up: at a width rounded down the text would be cut by its own last pixel.
int ElidedLabel::wholeWidth() const
{
    if (m_textWidth < 0) {
        const Shaped* text = shaped();
        const qreal whole = text ? text->width(0, static_cast<int>(shownText().size()))
                                 : QFontMetricsF(font()).horizontalAdvance(shownText());
        m_textWidth = static_cast<int>(std::ceil(whole));
    }
    return m_textWidth;
}

QSize ElidedLabel::sizeHint() const
{
    if (m_maxLines == 1)
        return {wholeWidth(), QFontMetrics(font()).lineSpacing()};
    // Until a layout (or a caller) gives it its width, as tall as at the width it would take
    // whole: lines cut at the width a new widget starts with would be laid out for nothing.
    const int lineWidth = testAttribute(Qt::WA_Resized) ? width() : wholeWidth();
    return {wholeWidth(), heightForWidth(std::max(lineWidth, 1))};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, QFontMetrics(font()).lineSpacing()};
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.setFont(font());
    const QFontMetrics fm(font());
    const Lines& lines = linesAt(width());
    const Shaped* text = lines.spans.isEmpty() ? nullptr : shaped();
    // Only the lines in the area to paint: a long message in a scrolled list shows a few.
    const int spacing = std::max(1, fm.lineSpacing());
    const qsizetype first = std::max(0, event->rect().top() / spacing);
    const qsizetype last =
        std::min<qsizetype>(lines.lines.size() - 1, event->rect().bottom() / spacing);
    for (qsizetype i = first; i <= last; ++i) {
        const QRect area(0, static_cast<int>(i) * spacing, width(), spacing);
        if (!text) {
            const QString& shown = lines.lines[i];
            if (const auto runs = emojiRuns(shown); !runs.isEmpty())
                drawWithEmojis(painter, font(), area, shown, runs, m_alignment);
            else
                painter.drawText(area, m_alignment | Qt::AlignVCenter | Qt::TextSingleLine, shown);
            continue;
        }
        // The line's stretches of text drawn where they stand, its emojis from their glyphs.
        const Span& span = lines.spans[i];
        const int end = span.start + span.length;
        const qreal shown = text->width(span.start, end);
        const qreal whole = shown + (span.elided ? text->ellipsisWidth : 0);
        const qreal left = alignedLeft(m_alignment, area.width(), whole) -
                           text->x[static_cast<std::size_t>(span.start)];
        const qreal baseline = baselineIn(area, fm);
        const auto drawPlain = [&](int from, int to) {
            if (to <= from)
                return;
            QString part = shownText().mid(from, to - from);
            part.replace(QLatin1Char('\n'), QLatin1Char(' '));
            painter.drawText(QPointF(left + text->x[static_cast<std::size_t>(from)], baseline),
                             part);
        };
        auto emoji = std::lower_bound(text->emojis.begin(), text->emojis.end(), span.start,
                                      [](const Shaped::Emoji& e, int at) { return e.start < at; });
        int from = span.start;
        for (; emoji != text->emojis.end() && emoji->start < end; ++emoji) {
            drawPlain(from, emoji->start);
            const QPointF at(left + text->x[static_cast<std::size_t>(emoji->start)],
                             baseline - emoji->glyphs->ascent);
            for (const QGlyphRun& run : emoji->glyphs->runs)
                painter.drawGlyphRun(at, run);
            from = emoji->start + emoji->length;
        }
        drawPlain(from, end);
        if (span.elided)
            painter.drawText(QPointF(left + text->x[static_cast<std::size_t>(end)], baseline),
                             text->ellipsis);
    }
}

} // namespace ulvo
