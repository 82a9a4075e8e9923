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

// What the field holds to send, trimmed; empty when there is nothing to send or while the
// class's connection is lost (the text then stays in the field, to send once it is back).
QString messageToSend(const QWidget* panel, const QLineEdit* input);

// A flat 24-pixel icon button of the row that never takes the focus.
QToolButton* messageIconButton(const QString& icon, const QString& name, QWidget* parent);

} // namespace ulvo
