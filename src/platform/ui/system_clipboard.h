#pragma once

#include "platform/clipboard.h"

namespace ulvo {

// The application's QClipboard (the system clipboard).
class SystemClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
    QString text() const override;
};

} // namespace ulvo
