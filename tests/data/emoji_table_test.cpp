/*
 * Checks the emoji table and its lookups against known entries. findEmoji turns a text into an
 * index into emojiTable, or -1, and the name, text, base and tone functions work on such indexes.
 * Toned forms are separate entries that point to their untoned base, while the category lists and
 * the search give untoned entries only. Tests assert that an index is not negative before they use
 * it on the table.
 */
#include "data/emoji/emoji_table.h"

#include <QSet>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

// Emojis above U+FFFF take two UTF-16 units each in a QString, so literals are converted as whole
// UTF-8 strings.
QString tableText(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(EmojiTable, HoldsTheFullyQualifiedEmojisOfUnicode15WithoutComponents)
{
    EXPECT_STREQ(kEmojiTableVersion, "15.0");
    EXPECT_EQ(emojiTable().size(), 3655u);
    // The bare skin tones and hair styles are components, not emojis to pick.
    for (const char* component : {"\U0001F3FB", "\U0001F3FF", "\U0001F9B0", "\U0001F9B2"})
        EXPECT_EQ(findEmoji(tableText(component)), -1) << component;
    // A minimally-qualified form is left out; its fully-qualified form is in.
    EXPECT_EQ(findEmoji(tableText("\u263A")), -1);
    // The same character followed by U+FE0F, which asks for the emoji form; the lookup is exact
    // and does not add it by itself.
    const int smiling = findEmoji(tableText("\u263A\uFE0F"));
    ASSERT_GE(smiling, 0);
    EXPECT_EQ(emojiName(smiling), QStringLiteral("smiling face"));
}

TEST(EmojiTable, CategoriesStartWithTheirFirstEmojiOfTheFile)
{
    struct Case {
        EmojiCategory category;
        const char* first;
    };
    const Case cases[] = {
        {EmojiCategory::Smileys, "\U0001F600"}, {EmojiCategory::Animals, "\U0001F435"},
        {EmojiCategory::Food, "\U0001F347"},    {EmojiCategory::Activities, "\U0001F383"},
        {EmojiCategory::Travel, "\U0001F30D"},  {EmojiCategory::Objects, "\U0001F453"},
        {EmojiCategory::Symbols, "\U0001F3E7"}, {EmojiCategory::Flags, "\U0001F3C1"},
    };
    std::size_t total = 0;
    for (const Case& c : cases) {
        const auto& list = emojisOf(c.category);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(emojiText(list.front()), tableText(c.first));
        total += list.size();
    }
    // Of the 3655 entries, this leaves the 1785 toned forms outside the category lists.
    EXPECT_EQ(total, 1870u); // every emoji without tones, in exactly one category
}

TEST(EmojiTable, PeopleAndBodyAreAmongTheSmileys)
{
    const int wave = findEmoji(tableText("\U0001F44B"));
    ASSERT_GE(wave, 0);
    EXPECT_EQ(emojiName(wave), QStringLiteral("waving hand"));
    // The categories have none for people, so hands and the like have to be found under this one.
    EXPECT_EQ(emojiTable()[static_cast<std::size_t>(wave)].category, EmojiCategory::Smileys);
    const auto& smileys = emojisOf(EmojiCategory::Smileys);
    EXPECT_NE(std::find(smileys.begin(), smileys.end(), wave), smileys.end());
}

TEST(EmojiTable, TonedFormsLinkToTheirBase)
{
    struct Case {
        const char* toned;
        const char* base;
        // Runs from 1 for the lightest to 5 for the darkest, or is -1 when two different tones are
        // combined.
        int tone;
    };
    // Cutting the tone out of the text is not enough to find the base: the pointing finger's base
    // has a U+FE0F that its toned form lacks, and the mixed handshake is built from two hands
    // while its base is a single character.
    const Case cases[] = {
        {"\U0001F44D\U0001F3FD", "\U0001F44D", 3}, // thumbs up
        {"\u261D\U0001F3FB", "\u261D\uFE0F", 1},   // the base has U+FE0F
        {"\U0001F9D4\U0001F3FF\u200D\u2642\uFE0F", // man: dark skin tone, beard
         "\U0001F9D4\u200D\u2642\uFE0F", 5},
        {"\U0001F91D\U0001F3FC", "\U0001F91D", 2},                            // handshake
        {"\U0001FAF1\U0001F3FB\u200D\U0001FAF2\U0001F3FF", "\U0001F91D", -1}, // mixed tones
    };
    for (const Case& c : cases) {
        const int toned = findEmoji(tableText(c.toned));
        ASSERT_GE(toned, 0) << c.toned;
        EXPECT_EQ(emojiText(baseEmoji(toned)), tableText(c.base)) << c.toned;
        EXPECT_EQ(emojiTable()[static_cast<std::size_t>(toned)].tone, c.tone) << c.toned;
    }
    const int plain = findEmoji(tableText("\U0001F600"));
    // An untoned emoji is its own base here, although the base field of such an entry holds -1, as
    // the search test checks.
    EXPECT_EQ(baseEmoji(plain), plain);
}

TEST(EmojiTable, EveryEmojiWithTonesOffersTheFiveSingleToneForms)
{
    const auto tones = skinTonesOf(findEmoji(tableText("\U0001F44D")));
    // The result is empty for an emoji without tones, so it must be tested before it is
    // dereferenced.
    ASSERT_TRUE(tones);
    QStringList texts;
    for (int i : *tones)
        texts << emojiText(i);
    EXPECT_EQ(texts,
              QStringList({tableText("\U0001F44D\U0001F3FB"), tableText("\U0001F44D\U0001F3FC"),
                           tableText("\U0001F44D\U0001F3FD"), tableText("\U0001F44D\U0001F3FE"),
                           tableText("\U0001F44D\U0001F3FF")}));
    EXPECT_FALSE(skinTonesOf(findEmoji(tableText("\U0001F600"))));

    int withTones = 0;
    for (int c = 0; c < kEmojiCategoryCount; ++c) {
        for (int i : emojisOf(static_cast<EmojiCategory>(c))) {
            if (const auto t = skinTonesOf(i)) {
                ++withTones;
                for (int k = 0; k < 5; ++k) {
                    // Position k holds tone k + 1; for thumbs up, position 2 is the form with
                    // U+1F3FD, tone 3.
                    const EmojiEntry& e = emojiTable()[static_cast<std::size_t>((*t)[k])];
                    EXPECT_EQ(e.base, i);
                    EXPECT_EQ(e.tone, k + 1);
                }
            }
        }
    }
    // Keeps the loop from passing without having checked anything, should no emoji report tones.
    EXPECT_GT(withTones, 300);
}

TEST(EmojiTable, SearchMatchesTheEnglishNamesInAnyCase)
{
    const std::vector<int> found = searchEmojis(QStringLiteral("grin"));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(emojiName(found.front()), QStringLiteral("grinning face"));
    for (int i : found) {
        EXPECT_TRUE(emojiName(i).contains(QStringLiteral("grin"))) << emojiName(i).toStdString();
        // Toned forms are left out of the results, since their base is a real index.
        EXPECT_EQ(emojiTable()[static_cast<std::size_t>(i)].base, -1);
    }
    EXPECT_EQ(searchEmojis(QStringLiteral(" GRIN ")), found);
    // Blanks around the query are ignored, and a query of blanks alone finds nothing, even though
    // every name contains the empty text.
    EXPECT_TRUE(searchEmojis(QStringLiteral("   ")).empty());
    EXPECT_TRUE(searchEmojis(QStringLiteral("no such emoji name")).empty());
}

} // namespace
} // namespace ulvo
