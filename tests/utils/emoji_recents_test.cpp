/*
 * Checks the list of recently picked emojis: how a pick changes it, how long it grows, and how it
 * is stored and read back. The list rules are tried on plain string lists through
 * withRecentEmoji(), and the storage tests swap in an in-memory key-value store that ScopedLayer
 * takes out again at the end of the test.
 */
#include "data/emoji/emoji_table.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "support/window_fixture.h"
#include "utils/emoji_recents.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

// Needs the compiler to encode narrow literals as UTF-8.
QString recentText(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(EmojiRecents, APickGoesToTheFrontOnceAndTonedFormsAsTheirBase)
{
    const QString grin = recentText("\U0001F600");
    const QString heart = recentText("\u2764\uFE0F");
    const QString thumbs = recentText("\U0001F44D");
    struct Case {
        const char* what;
        QStringList before;
        QString pick;
        QStringList after;
    };
    // A skin tone takes the place of the selector U+FE0F, so dropping the tone is not always
    // enough: U+261D with a tone has to come back as U+261D U+FE0F, while the thumb's base has no
    // selector.
    const Case cases[] = {
        {"first", {}, grin, {grin}},
        {"newest first", {grin}, heart, {heart, grin}},
        {"a repeat moves to the front", {heart, grin, thumbs}, grin, {grin, heart, thumbs}},
        {"toned kept as its base", {grin}, recentText("\U0001F44D\U0001F3FE"), {thumbs, grin}},
        {"toned repeat of its base",
         {grin, thumbs},
         recentText("\U0001F44D\U0001F3FB"),
         {thumbs, grin}},
        {"base with its selector",
         {},
         recentText("\u261D\U0001F3FC"),
         {recentText("\u261D\uFE0F")}},
        {"not an emoji of the table", {grin}, QStringLiteral("x"), {grin}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withRecentEmoji(c.before, c.pick), c.after) << c.what;
}

TEST(EmojiRecents, KeepsTwentyEightAndTheTwentyNinthPushesOutTheOldest)
{
    const auto& smileys = emojisOf(EmojiCategory::Smileys);
    QStringList recents;
    // Picks 0 to 28 go in one by one; the last is at the front, and pick 0 falls out, which leaves
    // pick 1 at the back.
    for (int i = 0; i < 29; ++i)
        recents = withRecentEmoji(recents, emojiText(smileys[static_cast<std::size_t>(i)]));
    ASSERT_EQ(recents.size(), 28);
    EXPECT_EQ(recents.front(), emojiText(smileys[28]));
    EXPECT_EQ(recents.back(), emojiText(smileys[1]));
    EXPECT_FALSE(recents.contains(emojiText(smileys[0])));
}

TEST(EmojiRecents, AStoredListThatDoesNotReadCountsAsEmpty)
{
    test::ScopedLayer<KeyValueStore> store(std::make_unique<MemoryKeyValueStore>());
    EXPECT_TRUE(loadRecentEmojis().isEmpty());
    // One element that is no string spoils the whole list, even beside a good emoji; unknown
    // strings, as below, are only dropped.
    for (const char* stored :
         {"not json", "{\"a\":1}", "[1,2]", "[\"\\ud83d\\ude00\", 3]", "\"x\""}) {
        store->setValue(QString::fromLatin1(kEmojiRecentsKey), QString::fromLatin1(stored));
        EXPECT_TRUE(loadRecentEmojis().isEmpty()) << stored;
    }
    // What the picker wrote comes back as written; texts that are no emoji of the table, and
    // repeats, are left out.
    store->setValue(QString::fromLatin1(kEmojiRecentsKey),
                    QStringLiteral("[\"%1\",\"hello\",\"%2\",\"%1\"]")
                        .arg(recentText("\U0001F600"), recentText("\U0001F44D\U0001F3FD")));
    EXPECT_EQ(loadRecentEmojis(),
              QStringList({recentText("\U0001F600"), recentText("\U0001F44D")}));
}

TEST(EmojiRecents, StoredAsAJsonListUnderTheirOwnKey)
{
    test::ScopedLayer<KeyValueStore> store(std::make_unique<MemoryKeyValueStore>());
    storeRecentEmojis({recentText("\U0001F600"), recentText("\u2764\uFE0F")});
    // The key is spelled out here instead of using the constant, so a changed key, which would
    // lose stored lists, fails the test.
    const auto raw = store->value(QStringLiteral("emoji_recents"));
    ASSERT_TRUE(raw);
    EXPECT_EQ(*raw, recentText("[\"\U0001F600\",\"\u2764\uFE0F\"]"));
    EXPECT_EQ(loadRecentEmojis(),
              QStringList({recentText("\U0001F600"), recentText("\u2764\uFE0F")}));
}

} // namespace
} // namespace ulvo
