#pragma once

#include <QStringList>

#include <cstddef>

namespace ulvo {

// The emoji picker's recently used emojis, newest first, for every user of the machine: a JSON
// list of texts under a key of its own, beside the profile and untouched by sign-out.
inline constexpr const char* kEmojiRecentsKey = "emoji_recents";
inline constexpr std::size_t kMaxRecentEmojis = 28;

// The stored list: emojis of the table only, each once, at most kMaxRecentEmojis; a value that
// does not read as such a list counts as empty.
QStringList loadRecentEmojis();
void storeRecentEmojis(const QStringList& recents);

// The list after a pick: the emoji (a toned form as its base) in front, once, at most
// kMaxRecentEmojis. An emoji that is not in the table leaves the list as it is.
QStringList withRecentEmoji(QStringList recents, const QString& emoji);

} // namespace ulvo
