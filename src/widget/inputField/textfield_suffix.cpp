/*
 * Shows a read-only line whose trailing icon runs a callback, and works out how wide the field
 * must be for its text. The form sets the text through setText, which asks the layout for a new
 * size, and minimumSizeHint then measures text, hint, margins and icon with the current style.
 */
#include "widget/inputField/textfield_suffix.h"

#include <QAction>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace ulvo {

TextFieldSuffix::TextFieldSuffix(const QString& text, const QString& errorText,
                                 std::function<void()> onIconPress, const QString& hint,
                                 const QIcon& icon, QWidget* parent)
    : FieldFrame(parent)
    , m_edit(new QLineEdit(text, this))
    , m_onIconPress(std::move(onIconPress))
{
    m_edit->setReadOnly(true);
    m_edit->setPlaceholderText(hint);
    m_action = m_edit->addAction(icon, QLineEdit::TrailingPosition);
    connect(m_action, &QAction::triggered, this, [this] {
        if (m_onIconPress)
            m_onIconPress();
    });
    setEditor(m_edit, "line");
    setErrorText(errorText);
}

void TextFieldSuffix::setText(const QString& text)
{
    // Setting the same text again would still reset the cursor and selection.
    if (m_edit->text() == text)
        return;
    m_edit->setText(text);
    // The minimum width depends on the text, so the layout has to ask for it again.
    updateGeometry();
}

QSize TextFieldSuffix::minimumSizeHint() const
{
    QSize size = FieldFrame::minimumSizeHint();
    // What the edit keeps of its width for its frame, its padding and the icon at its end.
    QStyleOptionFrame option;
    option.initFrom(m_edit);
    // The style is asked what it leaves for contents in an edit 1000 wide; the difference is what
    // it takes, whatever the real width is now.
    constexpr int kProbe = 1000;
    option.rect = QRect(0, 0, kProbe, std::max(m_edit->height(), 1));
    option.lineWidth =
        m_edit->hasFrame()
            ? m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_edit)
            : 0;
    const QRect room =
        m_edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_edit);
    const QMargins margins = m_edit->textMargins();
    const int iconSize = m_edit->style()->pixelMetric(QStyle::PM_LineEditIconSize, nullptr, m_edit);
    const int iconMargin =
        m_edit->style()->pixelMetric(QStyle::PM_LineEditIconMargin, nullptr, m_edit);
    // With contents of 994, no text margins, an icon of 16 and an icon margin of 4, this keeps 6 +
    // 16 + 6 + 8 = 36.
    const int kept =
        kProbe - room.width() + margins.left() + margins.right() + iconSize + 6 + iconMargin * 2;
    // The edit's own inner margin of 2 at each side.
    const QFontMetrics metrics(m_edit->font());
    const int text = std::max(metrics.horizontalAdvance(m_edit->text()),
                              metrics.horizontalAdvance(m_edit->placeholderText()));
    size.setWidth(std::max(size.width(), text + 4 + kept));
    return size;
}

} // namespace ulvo
