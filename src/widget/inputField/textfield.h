#pragma once

#include "widget/inputField/field_frame.h"

#include <QLineEdit>

namespace ulvo {

// A one-line number field: only the digits 0 to 9 get in, typed or pasted. It takes its text
// once, when created, and keeps the user's text afterwards; the form follows through onChange.
class TextFieldDefault : public FieldFrame {
    Q_OBJECT
public:
    TextFieldDefault(const QString& text, const QString& errorText, TextCallback onChange,
                     const QString& hint, bool enabled, QWidget* parent = nullptr);

    QString text() const { return m_edit->text(); }
    void setHint(const QString& hint) { m_edit->setPlaceholderText(hint); }
    // With enabled false the field shows its text but cannot be focused or edited.
    void setFieldEnabled(bool enabled) { m_edit->setEnabled(enabled); }
    QLineEdit* lineEdit() const { return m_edit; }

private:
    void onEdited(const QString& edited);

    QLineEdit* m_edit;
    TextCallback m_onChange;
    QString m_reported;
};

} // namespace ulvo
