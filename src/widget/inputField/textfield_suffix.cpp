#include "widget/inputField/textfield_suffix.h"

#include <QAction>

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
    if (m_edit->text() != text)
        m_edit->setText(text);
}

} // namespace ulvo
