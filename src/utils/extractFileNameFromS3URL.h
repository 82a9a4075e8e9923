#pragma once

#include <QString>

namespace ulvo {

// The last "/"-separated piece of a file address or storage key, as it stands (no decoding,
// query kept); "" for "" and for a text ending in "/".
QString extractFileNameFromS3URL(const QString& url);

// A name as the user is shown it (a file's, a participant's): without the characters that
// reorder what follows them (embeddings, overrides, isolates and direction marks), so
// "evil\u202Efdp.sh" reads as stored and never as "evilhs.pdf". Letters of right-to-left
// scripts stay.
QString withoutBidiControls(QString name);

// A text shown beside others (a chat message): its controls kept, but every embedding, override
// and isolate it leaves open closed at its end, so they reorder nothing after it.
QString withBidiControlsClosed(QString text);

} // namespace ulvo
