/*
 * Stacks an editor above an error label and ties the editor's look to the error text. A derived
 * control builds its editor and hands it to setEditor; setErrorText then switches the label and
 * the editor's ulvoError property together.
 */
#include "widget/inputField/field_frame.h"

#include "widget/style/ulvo_style.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

namespace ulvo {

namespace {

// Tries the three editor types that have a placeholder; another kind of widget gives an empty
// hint.
QString hintOf(const QWidget* editor)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(editor))
        return line->placeholderText();
    if (const auto* text = qobject_cast<const QTextEdit*>(editor))
        return text->placeholderText();
    if (const auto* box = qobject_cast<const QComboBox*>(editor))
        return box->placeholderText();
    return {};
}

} // namespace

FieldFrame::FieldFrame(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_errorLabel(new QLabel(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(6);
    m_errorLabel->setTextFormat(Qt::PlainText);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setProperty("ulvoRole", "error");
    m_errorLabel->hide();
    m_layout->addWidget(m_errorLabel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    style::applySharedStyle(this);
}

void FieldFrame::setEditor(QWidget* editor, const char* kind)
{
    m_editor = editor;
    // A field without a label of its own is named by its hint, for screen readers.
    if (editor->accessibleName().isEmpty())
        editor->setAccessibleName(hintOf(editor));
    editor->setProperty("ulvoField", kind);
    editor->setProperty("ulvoError", false);
    // The error label is already in the layout, so index 0 puts the editor above it.
    m_layout->insertWidget(0, editor);
    style::repolish(editor);
}

void FieldFrame::setErrorText(const QString& errorText)
{
    if (errorText == m_errorText)
        return;
    m_errorText = errorText;
    m_errorLabel->setText(errorText);
    m_errorLabel->setVisible(!errorText.isEmpty());
    if (m_editor) {
        m_editor->setProperty("ulvoError", !errorText.isEmpty());
        // Qt does not restyle a widget when a dynamic property changes, so the stylesheet has to
        // be applied again.
        style::repolish(m_editor);
    }
}

} // namespace ulvo
