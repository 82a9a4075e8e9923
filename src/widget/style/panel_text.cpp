/*
 * Builds plain-text labels for panels and updates them without needless work. `panelText` sets
 * size through the font and colour through the style sheet, and `panelTitle` builds on it;
 * `columnText` puts both in the sheet and leaves the text empty.
 */
#include "widget/style/panel_text.h"

#include "widget/style/ulvo_style.h"

namespace ulvo {

QLabel* panelText(QWidget* parent, int pixelSize, const QColor& colour, const QString& value,
                  bool wrap)
{
    auto* label = new QLabel(value, parent);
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
    QLabel* label = panelText(parent, 14, style::kDarkGrey, value, wrap);
    // Starting from the label's own font keeps the 14 pixels set by `panelText`.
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
    // The layout ignores the label's width hint, so a long word can't widen the column.
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
    QString css = QStringLiteral("font-size: %1px;").arg(pixelSize);
    if (colour)
        css += QStringLiteral(" color: %1;").arg(style::cssColor(*colour));
    if (bold)
        css += QStringLiteral(" font-weight: bold;");
    label->setStyleSheet(css);
    return label;
}

void setTextIfChanged(QLabel* label, const QString& text)
{
    // Setting an equal text is skipped, which makes repeated calls with an unchanged state cheap.
    if (label->text() != text)
        label->setText(text);
}

} // namespace ulvo
