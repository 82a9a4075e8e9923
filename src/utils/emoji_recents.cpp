/*
 * Keeps the recently used emojis as a JSON list in the key-value store. Loading and picking both
 * pass each emoji through keptForm, so toned forms of one emoji share a single entry.
 * withRecentEmoji only returns the new list; the caller has to hand it to storeRecentEmojis for it
 * to last.
 */
#include "utils/emoji_recents.h"

#include "apiservices/models/json_read.h"
#include "base/logging.h"
#include "data/emoji/emoji_table.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"

#include <QDebug>

namespace ulvo {

namespace {

const QString& recentsKey()
{
    static const QString key = QString::fromLatin1(kEmojiRecentsKey);
    return key;
}

// A toned form is kept as its base from the table: cutting the tone's code point would leave
// some bases without their emoji presentation.
QString keptForm(const QString& emoji)
{
    const int i = findEmoji(emoji);
    return i < 0 ? QString() : emojiText(baseEmoji(i));
}

} // namespace

QStringList loadRecentEmojis()
{
    const std::optional<QString> stored = platform<KeyValueStore>().value(recentsKey());
    if (!stored)
        return {};
    json::Json list;
    try {
        list = json::parse(stored->toUtf8());
    } catch (const std::exception& e) {
        qCWarning(lcStorage).noquote() << "Recent emojis ignored:" << e.what();
        return {};
    }
    if (!list.is_array())
        return {};
    QStringList recents;
    for (const json::Json& item : list) {
        // One entry that is not a text discards the whole list, while a text the table does not
        // know is merely skipped below.
        if (!item.is_string())
            return {};
        const QString kept = keptForm(QString::fromStdString(item.get<std::string>()));
        if (kept.isEmpty() || recents.contains(kept))
            continue;
        recents.append(kept);
        // Counted after skipping, so unknown or repeated entries do not use up places.
        if (static_cast<std::size_t>(recents.size()) == kMaxRecentEmojis)
            break;
    }
    return recents;
}

void storeRecentEmojis(const QStringList& recents)
{
    platform<KeyValueStore>().setValue(recentsKey(),
                                       QString::fromStdString(json::textList(recents).dump()));
}

QStringList withRecentEmoji(QStringList recents, const QString& emoji)
{
    const QString kept = keptForm(emoji);
    if (kept.isEmpty())
        return recents;
    // Removed before it is put in front, so picking a listed emoji again moves it and pushes no
    // other out.
    recents.removeAll(kept);
    recents.prepend(kept);
    while (static_cast<std::size_t>(recents.size()) > kMaxRecentEmojis)
        recents.removeLast();
    return recents;
}

} // namespace ulvo
