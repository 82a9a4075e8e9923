#pragma once

#include "widget/style/elided_label.h"

#include <QString>

#include <functional>

namespace ulvo {

// Puts the text on the clipboard and says so ("Text copied to clipboard!"), also for an empty
// text. The text itself is never written to the console: it is often a stream key.
void copyTextToClipboard(const QWidget* context, const QString& text);

// A stream credential that is tapped to be copied: plain text of at most `maxLines` lines in 12
// pixels, a pointing hand over it; a tap (press and release inside) calls `onTap` with the text.
class CopyableText : public ElidedLabel {
    Q_OBJECT
public:
    CopyableText(int maxLines, std::function<void(const QString&)> onTap,
                 QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void(const QString&)> m_onTap;
};

} // namespace ulvo
