#pragma once

#include <QString>

class QFrame;
class QHBoxLayout;
class QLineEdit;
class QToolButton;
class QWidget;

namespace ulvo {

// The rounded input row of the class panels that send texts (chat, questions).
struct MessageInputRow {
    QFrame* row;
    QHBoxLayout* line; // empty: the caller adds the field and its buttons
    QLineEdit* input;
};

// A row named `objectName` with a field showing `placeholder`; the hint is smaller than the
// typed text. A click on the row's buttons does not take the focus from the field.
MessageInputRow makeMessageInputRow(const QString& objectName, const QString& placeholder,
                                    int leftMargin, QWidget* parent);

// A flat 24-pixel icon button of the row that never takes the focus.
QToolButton* messageIconButton(const QString& icon, const QString& name, QWidget* parent);

} // namespace ulvo
