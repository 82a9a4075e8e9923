/*
 * Copies text to the clipboard with a toast, and offers a label that hands its text to a callback
 * when clicked; the label itself copies nothing.
 */
#include "pages/common/livestream/widget/copyable_text.h"

#include "platform/clipboard.h"
#include "platform/platform.h"
#include "utils/ui/toaster.h"
#include "widget/style/ulvo_style.h"

#include <QMouseEvent>

namespace ulvo {

void copyTextToClipboard(const QWidget* context, const QString& text)
{
    platform<Clipboard>().setText(text);
    showToast(context, QStringLiteral("Text copied to clipboard!"), ToastKind::Success);
}

CopyableText::CopyableText(int maxLines, std::function<void(const QString&)> onTap, QWidget* parent)
    : ElidedLabel(QString(), 12, style::kDarkGrey, maxLines, parent)
    , m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
}

// Qt sends the release to the widget that took the press, even when the mouse has left it, hence
// the position check. The callback runs before the base class handles the event, so it must not
// delete the label directly.
void CopyableText::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_onTap)
        m_onTap(text());
    ElidedLabel::mouseReleaseEvent(event);
}

} // namespace ulvo
