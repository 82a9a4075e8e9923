#include "base/logging.h"

// The categories alone, apart from the message handler, so that code built without the rest of
// the client (the fuzz targets) can log.
namespace ulvo {

Q_LOGGING_CATEGORY(lcApi, "ulvo.api", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLive, "ulvo.live", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStore, "ulvo.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStorage, "ulvo.storage", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlatform, "ulvo.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "ulvo.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWeb, "ulvo.web", QtInfoMsg)

} // namespace ulvo
