#include "pages/common/livestream/widget/message_input_row.h"

#include "pages/common/livestream/ui/connection_notice.h"

#include "widget/style/ulvo_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>

namespace ulvo {

namespace {

void sizeInputFont(QLineEdit* edit)
{
    QFont f = edit->font();
    const int size = edit->text().isEmpty() ? 14 : 16;
    if (f.pixelSize() != size) {
        f.setPixelSize(size);
        edit->setFont(f);
    }
}

} // namespace

MessageInputRow makeMessageInputRow(const QString& objectName, const QString& placeholder,
                                    int leftMargin, QWidget* parent)
{
    MessageInputRow out;
    out.row = new QFrame(parent);
    out.row->setObjectName(objectName);
    out.row->setFixedHeight(50);
    out.row->setStyleSheet(
        QStringLiteral("#%1 { background: #E3E3E3; border: none; border-radius: 25px; }"
                       "#%1 QLineEdit { background: transparent; border: none; color: %2; }")
            .arg(objectName, style::cssColor(style::kDarkGrey)));
    out.line = new QHBoxLayout(out.row);
    out.line->setContentsMargins(leftMargin, 0, 12, 0);
    out.line->setSpacing(8);
    out.input = new QLineEdit(out.row);
    out.input->setPlaceholderText(placeholder);
    QPalette pal = out.input->palette();
    pal.setColor(QPalette::PlaceholderText, style::kOutlineGrey);
    out.input->setPalette(pal);
    sizeInputFont(out.input);
    QLineEdit* input = out.input;
    QObject::connect(input, &QLineEdit::textChanged, input, [input] { sizeInputFont(input); });
    // The row takes no focus itself (its default), so Tab and a click reach the field. As the
    // field's proxy it keeps a focused field focused when its buttons are clicked, where the
    // focus would otherwise go to the nearest focusable parent; an unfocused field stays so.
    // Never give the row a focus policy here: Qt 6 passes it on to the proxy, the field.
    out.row->setFocusProxy(out.input);
    return out;
}

QToolButton* messageIconButton(const QString& icon, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    return button;
}

QString messageToSend(const QWidget* panel, const QLineEdit* input)
{
    const QString text = input->text().trimmed();
    if (text.isEmpty() || refuseWhileConnectionLost(panel))
        return {};
    return text;
}

} // namespace ulvo
