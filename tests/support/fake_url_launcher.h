#pragma once

#include "platform/url_launcher.h"

#include <vector>

namespace ulvo::test {

// Records the addresses asked for; opens nothing. With refuse = true it reports every launch
// as failed, like a host without a handler. Addresses the real layer would not hand over fail
// here too.
class FakeUrlLauncher : public UrlLauncher {
public:
    bool openUrl(const QUrl& url) override
    {
        asked.push_back(url);
        if (refuse || !canLaunch(url))
            return false;
        opened.push_back(url);
        return true;
    }

    bool refuse = false;
    std::vector<QUrl> asked;
    std::vector<QUrl> opened;
};

} // namespace ulvo::test
