#pragma once

#include "widget/inputField/field_frame.h"

#include <QTextEdit>

namespace ulvo {

// A free-text field that grows with its text up to 4 lines and then scrolls; Return starts a
// new line. It takes its text once, when created, and keeps the user's text afterwards.
class TextFieldWithoutSuffix : public FieldFrame {
    Q_OBJECT
public:
    static constexpr int kMaxVisibleLines = 4;

    TextFieldWithoutSuffix(const QString& errorText, TextCallback onChange, const QString& hint,
                           const QString& text, QWidget* parent = nullptr);

    QString text() const { return m_edit->toPlainText(); }
    void setHint(const QString& hint) { m_edit->setPlaceholderText(hint); }
    QTextEdit* textEdit() const { return m_edit; }

private:
    void fitHeight();
    void onTextChanged();

    QTextEdit* m_edit;
    TextCallback m_onChange;
    QString m_reported;
};

} // namespace ulvo
