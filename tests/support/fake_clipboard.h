#pragma once

#include "platform/clipboard.h"

namespace ulvo::test {

// A clipboard of the test's own, so tests neither read nor change the user's.
class FakeClipboard : public Clipboard {
public:
    void setText(const QString& value) override
    {
        content = value;
        ++writes;
    }
    QString text() const override { return content; }

    QString content;
    int writes = 0;
};

} // namespace ulvo::test
