#pragma once

#include "widget/inputField/field_frame.h"

#include <QIcon>
#include <QLineEdit>

#include <functional>

class QAction;

namespace ulvo {

// A one-line field with an icon button at its end. It always shows the text the form gives
// it; its value comes only from the icon's action (a date or time picker), so it takes no
// typing: a typed value would be shown without the form holding it. It is never narrower than
// its text and its hint need to show whole.
class TextFieldSuffix : public FieldFrame {
    Q_OBJECT
public:
    TextFieldSuffix(const QString& text, const QString& errorText,
                    std::function<void()> onIconPress, const QString& hint, const QIcon& icon,
                    QWidget* parent = nullptr);

    // Called on every render of the form: the field shows exactly this text, focused or not.
    void setText(const QString& text);
    QString text() const { return m_edit->text(); }
    void setHint(const QString& hint)
    {
        m_edit->setPlaceholderText(hint);
        updateGeometry();
    }
    QLineEdit* lineEdit() const { return m_edit; }
    QAction* iconAction() const { return m_action; }

    QSize minimumSizeHint() const override;

private:
    QLineEdit* m_edit;
    QAction* m_action;
    std::function<void()> m_onIconPress;
};

} // namespace ulvo
