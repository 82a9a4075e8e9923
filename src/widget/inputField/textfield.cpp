/*
 * Cuts a one-line edit down to the digits 0 to 9 and reports the result. A user's edit goes
 * through onEdited, which strips other characters, writes the cleaned text back and calls the
 * callback when the text differs from the last one reported.
 */
#include "widget/inputField/textfield.h"

namespace ulvo {

namespace {

// Unlike QChar::isDigit, this refuses the digits of other scripts.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString digitsOf(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    for (QChar c : text) {
        if (isAsciiDigit(c))
            digits.append(c);
    }
    return digits;
}

} // namespace

TextFieldDefault::TextFieldDefault(const QString& text, const QString& errorText,
                                   TextCallback onChange, const QString& hint, bool enabled,
                                   QWidget* parent)
    : FieldFrame(parent)
    , m_edit(new QLineEdit(text, this))
    , m_onChange(std::move(onChange))
    , m_reported(text)
{
    m_edit->setPlaceholderText(hint);
    m_edit->setInputMethodHints(Qt::ImhDigitsOnly);
    m_edit->setEnabled(enabled);
    setEditor(m_edit, "line");
    setErrorText(errorText);
    // textEdited is emitted for user edits and not for setText, so the write-back in onEdited does
    // not call it again.
    connect(m_edit, &QLineEdit::textEdited, this, &TextFieldDefault::onEdited);
}

void TextFieldDefault::onEdited(const QString& edited)
{
    QString shown = edited;
    const QString digits = digitsOf(edited);
    if (digits != edited) {
        // Keep the cursor after the digits the user had before it.
        const int cursor = static_cast<int>(digitsOf(edited.left(m_edit->cursorPosition())).size());
        // An x typed after the 2 of "123" gives "12x3"; setText moves the cursor to the end, so it
        // is put back to 2, the count of digits before it.
        m_edit->setText(digits);
        m_edit->setCursorPosition(cursor);
        shown = digits;
    }
    // An edit that only brought rejected characters changed nothing to report.
    if (shown == m_reported)
        return;
    m_reported = shown;
    if (m_onChange)
        m_onChange(shown);
}

} // namespace ulvo
