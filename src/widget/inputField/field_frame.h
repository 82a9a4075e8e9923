#pragma once

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace ulvo {

using TextCallback = std::function<void(const QString&)>;

// The common frame of the form controls: the outlined editor with, beneath it, the form's
// error text in red. The outline turns red while an error text is shown; a control never
// makes an error text of its own.
class FieldFrame : public QWidget {
    Q_OBJECT
public:
    void setErrorText(const QString& errorText);
    QString errorText() const { return m_errorText; }
    QLabel* errorLabel() const { return m_errorLabel; }
    QWidget* editor() const { return m_editor; }

protected:
    explicit FieldFrame(QWidget* parent);
    // Takes the editor into the frame; `kind` picks its part of the shared stylesheet.
    void setEditor(QWidget* editor, const char* kind);

private:
    QVBoxLayout* m_layout;
    QWidget* m_editor = nullptr;
    QLabel* m_errorLabel;
    QString m_errorText;
};

} // namespace ulvo
