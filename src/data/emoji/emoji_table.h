#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ulvo {

// The picker's categories, in the order of its category bar after the recent emojis.
enum class EmojiCategory : std::uint8_t {
    Smileys, // with people and body parts
    Animals,
    Food,
    Activities,
    Travel,
    Objects,
    Symbols,
    Flags,
};
inline constexpr int kEmojiCategoryCount = 8;

// One fully-qualified emoji of the table (UTF-8 text, English name).
struct EmojiEntry {
    const char* text;
    const char* name;
    EmojiCategory category;
    std::int16_t base; // a skin-toned form: the index of the same emoji without tones; else -1
    std::int8_t tone;  // 0 none, 1 (light) to 5 (dark) for one tone throughout, -1 mixed tones
};

// The generated table, in the order of its source file; the Unicode version it holds.
std::span<const EmojiEntry> emojiTable();
extern const char* const kEmojiTableVersion;

QString emojiText(int index);
QString emojiName(int index);

// The emojis without tones of a category, in table order.
const std::vector<int>& emojisOf(EmojiCategory category);
// The five single-tone forms of an emoji, light to dark; nothing when it takes no tone.
std::optional<std::array<int, 5>> skinTonesOf(int index);
// The index of an emoji's text in the table, or -1.
int findEmoji(const QString& text);
// A toned form's base; any other index as it is.
int baseEmoji(int index);
// The emojis without tones whose English name contains the query (any case), in category
// order; nothing for a query of blanks.
std::vector<int> searchEmojis(const QString& query);

} // namespace ulvo
