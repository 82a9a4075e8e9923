#include "widget_window.h"

#include "data/emoji/emoji_table.h"
#include "widget/style/elided_label.h"
#include "widget/style/emoji_text.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace ulvo {
namespace {

// The lines a wrapping text layout gives the same text, its emojis in the colour emoji fonts.
QStringList wrappedByTheToolkit(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFormats(emojiRuns(text));
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

qreal drawnWidth(const QString& line, const QFont& font)
{
    QTextLayout layout(line, font);
    layout.setFormats(emojiRuns(line));
    layout.beginLayout();
    QTextLine only = layout.createLine();
    layout.endLayout();
    return only.naturalTextWidth();
}

struct WrapCase {
    const char* text;
    int width;
};

class EmojiTextLines : public ::testing::TestWithParam<WrapCase> {};

// A text with emojis is cut into lines from one shaping; the lines are those the toolkit's own
// wrapping gives, and each fits.
TEST_P(EmojiTextLines, AreTheToolkitsWrappedLinesAndEachFits)
{
    const QString text = QString::fromUtf8(GetParam().text);
    const int width = GetParam().width;
    ElidedLabel label(text, 30, Qt::black, 20);
    QFont bold = label.font();
    bold.setBold(true);
    label.setFont(bold);
    const QStringList lines = label.displayedLines(width);
    EXPECT_EQ(lines, wrappedByTheToolkit(text, label.font(), width));
    for (const QString& line : lines)
        EXPECT_LE(drawnWidth(line, label.font()), width + 1) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Widths, EmojiTextLines,
    ::testing::Values(WrapCase{"Welcome to ULVO! 👋🏻", 1000},
                      WrapCase{"Welcome to ULVO! 👋🏻", 171},
                      WrapCase{"Welcome to ULVO! 👋🏻", 120},
                      WrapCase{"Welcome to ULVO! 👋🏻", 60}, // words wider than the line
                      WrapCase{"👍👍👍👍👍👍👍👍👍👍👍👍", 100},
                      WrapCase{"ok 😀  then   a longer line 🎉 with blanks", 150}));

TEST(EmojiTextLinesElided, TheLastAllowedLineTakesTheRestCutToFitWithAnEllipsis)
{
    const QString text = QStringLiteral("Good morning 👋 everyone, today we look at vectors 📐 and "
                                        "the laws of motion 🚀 with worked problems");
    for (const int width : {60, 140, 300}) {
        ElidedLabel label(text, 14, Qt::black, 2);
        const QStringList lines = label.displayedLines(width);
        ASSERT_EQ(lines.size(), 2) << width;
        EXPECT_EQ(lines[0], wrappedByTheToolkit(text, label.font(), width).value(0)) << width;
        EXPECT_TRUE(lines[1].endsWith(QChar(0x2026))) << lines[1].toStdString();
        const QString kept = lines[1].chopped(1).trimmed();
        EXPECT_TRUE(text.contains(lines[0] + QLatin1Char(' ') + kept)) << lines[1].toStdString();
        EXPECT_LE(drawnWidth(lines[1], label.font()), width + 1) << lines[1].toStdString();
    }
    ElidedLabel single(text, 14, Qt::black, 1);
    const QStringList one = single.displayedLines(200);
    ASSERT_EQ(one.size(), 1);
    EXPECT_TRUE(one[0].endsWith(QChar(0x2026)));
    EXPECT_TRUE(text.startsWith(one[0].chopped(1).trimmed()));
}

// A plain text as wide as the line is shown whole without being laid out again; a pixel
// narrower it is cut. Either way the lines are the toolkit's, blanks, tabs and breaks included.
TEST(PlainTextLines, AtTheTextsOwnWidthAndAPixelLessAreTheToolkits)
{
    for (const char* raw :
         {"Chapter 12", "  padded  ", "tab\there", "two\nlines", "Class 11 – Physics"}) {
        const QString text = QString::fromUtf8(raw);
        ElidedLabel one(text, 14, Qt::black, 1);
        ElidedLabel several(text, 14, Qt::black, 5);
        QString single = text;
        single.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const int whole = one.sizeHint().width();
        for (const int width : {whole, whole - 1}) {
            EXPECT_EQ(
                one.displayedLines(width),
                QStringList{QFontMetrics(one.font()).elidedText(single, Qt::ElideRight, width)})
                << raw << " at " << width;
            EXPECT_EQ(several.displayedLines(width),
                      wrappedByTheToolkit(text, several.font(), width))
                << raw << " at " << width;
        }
    }
}

// A title or description of 200,000 characters (a broken or hostile backend's) shows as a short
// one does: the lines the toolkit gives its start, the last cut with an ellipsis; a reader still
// gets the whole text.
TEST(LongPlainText, ShowsTheToolkitsLinesOfItsStartAndEndsInAnEllipsis)
{
    QString text;
    for (int word = 0; text.size() < 200000; ++word)
        text += QStringLiteral("word%1 ").arg(word % 97);
    for (const int maxLines : {1, 3}) {
        for (const int width : {120, 400}) {
            SCOPED_TRACE(std::to_string(maxLines) + " lines at " + std::to_string(width));
            ElidedLabel label(text, 14, Qt::black, maxLines);
            const QStringList lines = label.displayedLines(width);
            ASSERT_EQ(lines.size(), maxLines);
            EXPECT_EQ(
                lines.mid(0, maxLines - 1),
                wrappedByTheToolkit(text.left(2000), label.font(), width).mid(0, maxLines - 1));
            EXPECT_TRUE(lines.back().endsWith(QChar(0x2026))) << lines.back().toStdString();
            for (const QString& line : lines)
                EXPECT_LE(drawnWidth(line, label.font()), width + 1) << line.toStdString();
            EXPECT_EQ(label.text(), text);
        }
    }
}

// A run without a blank (a pasted blob, a long link) is cut where the toolkit's own wrapping
// cuts it, in a left-to-right text; a right-to-left one is cut into lines that fit and hold it
// all. A message cut at its bound ends in an ellipsis on its last line.
TEST(UnbrokenRun, IsCutIntoLinesThatFitAndHoldItAll)
{
    const QString latin(3000, u'x');
    const QString hebrew(3000, QChar(0x05D0));
    for (const int width : {100, 300}) {
        SCOPED_TRACE(width);
        ElidedLabel label(latin, 14, Qt::black, std::numeric_limits<int>::max());
        EXPECT_EQ(label.displayedLines(width), wrappedByTheToolkit(latin, label.font(), width));
        ElidedLabel rtl(hebrew, 14, Qt::black, std::numeric_limits<int>::max());
        const QStringList lines = rtl.displayedLines(width);
        EXPECT_GT(lines.size(), 10);
        EXPECT_EQ(lines.join(QString()), hebrew);
        for (const QString& line : lines)
            EXPECT_LE(drawnWidth(line, rtl.font()), width + 1);
    }
    ElidedLabel huge(QString(1024 * 1024, u'x'), 14, Qt::black, std::numeric_limits<int>::max());
    const QStringList lines = huge.displayedLines(300);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.back().endsWith(QChar(0x2026)));
    EXPECT_LT(lines.join(QString()).size(), 20000);
}

// A message of 5,000 characters, words with an emoji every few: its lines are those the
// toolkit's wrapping gives, and each line is drawn with its emojis in colour where the toolkit
// places them, the words beside them in the text colour.
TEST(LongEmojiText, IsCutAsTheToolkitCutsItAndDrawsEachEmojiInColourInItsPlace)
{
    const QString smile = QString::fromUtf8("\U0001F600");
    QString text;
    for (int i = 0; text.size() < 5000; ++i)
        text += QStringLiteral("word%1 ").arg(i % 7) + (i % 3 == 0 ? smile + ' ' : QString());
    ElidedLabel label(text, 14, Qt::black, std::numeric_limits<int>::max());
    if (emojiRuns(smile).isEmpty() || !QFontDatabase::families().contains(colourEmojiFamilies()[0]))
        GTEST_SKIP() << "no colour emoji font here";
    constexpr int kWidth = 300;
    const QStringList lines = label.displayedLines(kWidth);
    ASSERT_EQ(lines, wrappedByTheToolkit(text, label.font(), kWidth));

    const int spacing = QFontMetrics(label.font()).lineSpacing();
    constexpr int kShown = 12;
    label.resize(kWidth, label.heightForWidth(kWidth));
    QImage drawn(kWidth, kShown * spacing, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::white);
    label.render(&drawn, QPoint(), QRegion(0, 0, kWidth, kShown * spacing));
    const auto inkIn = [&](const QRectF& area, const std::function<bool(const QColor&)>& is) {
        int n = 0;
        for (int y = int(area.top()); y < int(area.bottom()); ++y)
            for (int x = int(area.left()); x < int(area.right()); ++x)
                n += is(drawn.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    const auto yellow = [](const QColor& c) {
        return c.red() > 180 && c.green() > 130 && c.blue() < 110;
    };
    const auto dark = [](const QColor& c) { return c.lightness() < 100; };
    for (int i = 0; i < kShown; ++i) {
        // Where the toolkit puts the line's words and emojis.
        const QString& line = lines[i];
        QTextLayout layout(line, label.font());
        layout.setFormats(emojiRuns(line));
        layout.beginLayout();
        const QTextLine only = layout.createLine();
        layout.endLayout();
        const qreal top = i * spacing;
        for (qsizetype at = line.indexOf(smile); at >= 0; at = line.indexOf(smile, at + 1)) {
            const QRectF place(only.cursorToX(int(at)), top,
                               only.cursorToX(int(at + smile.size())) - only.cursorToX(int(at)),
                               spacing);
            EXPECT_GT(inkIn(place, yellow), 10) << "line " << i << " at " << at;
        }
        const qsizetype word = line.indexOf(QStringLiteral("word"));
        ASSERT_GE(word, 0);
        const QRectF wordPlace(only.cursorToX(int(word)), top,
                               only.cursorToX(int(word + 5)) - only.cursorToX(int(word)), spacing);
        EXPECT_GT(inkIn(wordPlace, dark), 10) << "line " << i;
        EXPECT_EQ(inkIn(wordPlace, yellow), 0) << "line " << i;
    }
}

// A flag after an emoji is one cluster, shaped as the toolkit shapes the whole text: its two
// regional indicators make one glyph, not two letters.
TEST(EmojiText, AFlagAfterAnEmojiIsOneClusterAndOneGlyph)
{
    const QString smile = QString::fromUtf8("\U0001F600");
    const QString india = QString::fromUtf8("\U0001F1EE\U0001F1F3");
    const QString usa = QString::fromUtf8("\U0001F1FA\U0001F1F8");
    const QString lone = QString::fromUtf8("\U0001F1EB");
    struct Case {
        QString text;
        std::vector<int> ends;
    };
    const Case cases[] = {
        {smile + india, {2, 6}},
        {india, {4}},
        {QStringLiteral("a") + india + usa, {1, 5, 9}},
        {smile + india + usa + lone, {2, 6, 10, 12}},
        {smile + QStringLiteral(" ") + india, {2, 3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(graphemeEnds(c.text), c.ends);
    }

    if (!QFontDatabase::families().contains(colourEmojiFamilies()[0]))
        GTEST_SKIP() << "no colour emoji font here";
    for (const QString& text : {smile + india, smile + india + usa}) {
        SCOPED_TRACE(text.toStdString());
        ElidedLabel label(text, 14, Qt::black, std::numeric_limits<int>::max());
        // The toolkit's own shaping of the whole text: one glyph per emoji and per flag.
        QTextLayout layout(text, label.font());
        layout.setFormats(emojiRuns(text));
        layout.beginLayout();
        const QTextLine only = layout.createLine();
        layout.endLayout();
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : only.glyphRuns())
            glyphs += run.glyphIndexes().size();
        ASSERT_EQ(glyphs, text == smile + india ? 2 : 3) << "this emoji font draws no flags";
        // The label places it as the toolkit does, the flag as wide as one emoji, on one line.
        EXPECT_EQ(label.sizeHint().width(), static_cast<int>(std::ceil(only.naturalTextWidth())));
        EXPECT_EQ(label.displayedLines(label.sizeHint().width()), QStringList{text});
    }
}

// Each emoji the picker offers, typed between letters, is drawn in the colour emoji font, and
// the letters are not.
TEST(EmojiRuns, FindEveryEmojiOfTheTableBetweenLettersAndNothingElse)
{
    for (std::size_t i = 0; i < emojiTable().size(); ++i) {
        const QString emoji = emojiText(static_cast<int>(i));
        const auto runs = emojiRuns(QStringLiteral("a ") + emoji + QStringLiteral(" b"));
        ASSERT_EQ(runs.size(), 1) << emojiName(static_cast<int>(i)).toStdString();
        EXPECT_EQ(runs[0].start, 2);
        EXPECT_EQ(runs[0].length, emoji.size()) << emojiName(static_cast<int>(i)).toStdString();
    }
    EXPECT_TRUE(emojiRuns(QStringLiteral("caf\u00e9 \u00a9 \u2014 \u2190")).isEmpty());
}

} // namespace
} // namespace ulvo
