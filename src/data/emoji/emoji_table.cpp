/*
 * Answers the picker's questions about the emoji table: text, name, category, skin tones and
 * search. One index, built in a single pass on first use and constant afterwards, turns the flat
 * table into lookups by category, by text and by base. Emojis are passed around as table
 * positions, so an int from one function can go into the next.
 */
#include "data/emoji/emoji_table.h"

#include <QHash>

namespace ulvo {

namespace {

struct Index {
    std::array<std::vector<int>, kEmojiCategoryCount> byCategory;
    QHash<QString, int> byText;
    // Keyed by the base's index; tones 1 to 5 sit in slots 0 to 4. Mixed-tone forms (tone -1) are
    // left out, though byText still finds them.
    QHash<int, std::array<int, 5>> tones;
    std::vector<QString> lowerNames;
};

const Index& index()
{
    static const Index built = [] {
        Index ix;
        const auto table = emojiTable();
        ix.lowerNames.reserve(table.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            const EmojiEntry& e = table[i];
            const int n = static_cast<int>(i);
            ix.byText.insert(QString::fromUtf8(e.text), n);
            ix.lowerNames.push_back(QString::fromUtf8(e.name).toLower());
            if (e.base < 0)
                ix.byCategory[static_cast<std::size_t>(e.category)].push_back(n);
            else if (e.tone > 0)
                ix.tones[e.base][static_cast<std::size_t>(e.tone - 1)] = n;
        }
        return ix;
    }();
    return built;
}

bool valid(int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < emojiTable().size();
}

} // namespace

QString emojiText(int i)
{
    return valid(i) ? QString::fromUtf8(emojiTable()[static_cast<std::size_t>(i)].text) : QString();
}

QString emojiName(int i)
{
    return valid(i) ? QString::fromUtf8(emojiTable()[static_cast<std::size_t>(i)].name) : QString();
}

const std::vector<int>& emojisOf(EmojiCategory category)
{
    return index().byCategory[static_cast<std::size_t>(category)];
}

std::optional<std::array<int, 5>> skinTonesOf(int i)
{
    const auto& tones = index().tones;
    auto it = tones.find(i);
    // Keys are base indices: pass a toned form through baseEmoji first.
    if (it == tones.end())
        return std::nullopt;
    return *it;
}

int findEmoji(const QString& text)
{
    return index().byText.value(text, -1);
}

int baseEmoji(int i)
{
    if (!valid(i))
        return i;
    const EmojiEntry& e = emojiTable()[static_cast<std::size_t>(i)];
    return e.base >= 0 ? e.base : i;
}

std::vector<int> searchEmojis(const QString& query)
{
    const QString needle = query.trimmed().toLower();
    std::vector<int> found;
    // An empty needle is contained in every name and would return each untoned emoji.
    if (needle.isEmpty())
        return found;
    const Index& ix = index();
    for (const auto& category : ix.byCategory)
        for (int i : category)
            if (ix.lowerNames[static_cast<std::size_t>(i)].contains(needle))
                found.push_back(i);
    return found;
}

} // namespace ulvo
