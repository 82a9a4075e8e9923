#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace ulvo::dialog {

// The pieces every dialog shell is made of, so that all dialogs look alike.

// A white surface with corners of the given radius; the navigator leaves its background to it,
// so the barrier shows at the rounded corners.
void makeSurface(QWidget* dialog, int radius = 6);

// The title of a dialog (24 logical pixels, medium weight), plain text.
QLabel* title(const QString& text, QWidget* parent);

// The close icon at the right of a title row.
QToolButton* closeIcon(QWidget* parent);

// A blue button with white text, 100 logical pixels wide, corners of radius 5.
QPushButton* actionButton(const QString& label, QWidget* parent);
QString actionButtonStyle();

// The width of a form dialog's main button: 20% of the window's width while it is wider than
// 600 logical pixels, 50% otherwise, and never under 100.
int formButtonWidth(const QWidget* context);

// A box of `hint`'s size that narrows (never grows, never changes height) in a narrow window;
// its layout holds the content.
QWidget* sizedBox(QSize hint, QWidget* parent);

// The same box for content that may outgrow it (a list of picked files): it scrolls vertically.
// Give it its content with setWidget.
QScrollArea* scrollingBox(QSize hint, QWidget* parent);

} // namespace ulvo::dialog
