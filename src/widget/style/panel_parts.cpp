/*
 * Builds the labels, icon buttons and icon rows of panels, each created under the parent it is
 * given. Text passed to `panelText` or `setTextIfChanged` is cut to the same bound before it
 * reaches a label, while `columnText` returns an empty label to be filled later. Labels are set to
 * plain text, so markup in a value shows as typed.
 */
#include "widget/style/panel_parts.h"

#include "base/text_bound.h"
#include "widget/style/shared_icon.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>

namespace ulvo {

QLabel* panelText(QWidget* parent, int pixelSize, const QColor& colour, const QString& value,
                  bool wrap)
{
    auto* label = new QLabel(cutWithEllipsis(value, kMostShownChars), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(style::cssColor(colour)));
    return label;
}

QLabel* panelTitle(QWidget* parent, const QString& value, bool wrap)
{
    // The base label already carries the 14-pixel font, so its font is read back and only the
    // weight changes.
    QLabel* label = panelText(parent, 14, style::kDarkGrey, value, wrap);
    QFont font = label->font();
    font.setWeight(QFont::Medium);
    label->setFont(font);
    return label;
}

QLabel* columnText(int pixelSize, QWidget* parent, bool bold, std::optional<QColor> colour)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QSizePolicy policy = label->sizePolicy();
    // With the width hint ignored, a long unbreakable word can't push the column wider; the layout
    // alone decides the label's width.
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
    QString css = QStringLiteral("font-size: %1px;").arg(pixelSize);
    // Without a colour the sheet names none, and the label keeps the one it would have anyway.
    if (colour)
        css += QStringLiteral(" color: %1;").arg(style::cssColor(*colour));
    if (bold)
        css += QStringLiteral(" font-weight: bold;");
    label->setStyleSheet(css);
    return label;
}

QToolButton* panelIconButton(const QString& icon, int iconSize, const QString& name,
                             QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(style::sharedIcon(icon));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    return button;
}

QWidget* iconRow(const QString& icon, const QString& name, QWidget* value,
                 Qt::Alignment iconAlignment, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto* glyph = new QLabel(row);
    glyph->setPixmap(style::sharedIcon(icon).pixmap(18, 18));
    glyph->setAccessibleName(name);
    line->addWidget(glyph, 0, iconAlignment);
    // The row becomes the value's parent and deletes it along with itself, so `value` must not be
    // null or be deleted separately by the caller.
    value->setParent(row);
    line->addWidget(value, 1);
    return row;
}

void setTextIfChanged(QLabel* label, const QString& text)
{
    // The cut form is what the label holds, so the comparison needs it too: an overlong text
    // compared uncut would differ on each call and be set again.
    const QString shown = cutWithEllipsis(text, kMostShownChars);
    if (label->text() != shown)
        label->setText(shown);
}

} // namespace ulvo
