#pragma once

#include "navigation/navigator.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ulvo {

// The base of the dialogs that only their own "Ok" can end (the start-up checks): white,
// corners of radius 6, 28 logical pixels of inner space at the sides and 26 above and below,
// the title (24, medium weight) at the left, the body in a box of a given size, and one
// right-aligned "Ok" 100 wide (white on blue, radius 5). No close icon; a tap outside, Escape
// and the back action leave it in place. A subclass fills the body and reacts to okPressed.
//
//   class TokenExpired : public UndismissableDialog {
//       TokenExpired() : UndismissableDialog("Token Expired", {500, 50}) {
//           addParagraph("It seems that ...", style::kOutlineGrey, true);
//           connect(this, &UndismissableDialog::okPressed, this, [this] { ... });
//       }
//   };
//   showUndismissable(homeScreen, new TokenExpired);
class UndismissableDialog : public QWidget {
    Q_OBJECT
public:
    UndismissableDialog(const QString& title, QSize bodySize, QWidget* parent = nullptr);

    QString title() const;
    QPushButton* okButton() const { return m_ok; }

signals:
    void okPressed();

protected:
    // The body's column, for the subclass's content (a stretch closes it: insert before it).
    QVBoxLayout* body() const { return m_body; }
    // Adds one paragraph of plain text (16 logical pixels) to the body.
    QLabel* addParagraph(const QString& text, const QColor& colour, bool medium);

private:
    QLabel* m_title = nullptr;
    QVBoxLayout* m_body = nullptr;
    QPushButton* m_ok = nullptr;
};

// Opens the dialog above the context's page (its navigator, else the application's), without
// waiting for it; returns its route id. No margin to the window's edges at 600 logical pixels
// and less, the standard inset otherwise.
Navigator::RouteId showUndismissable(const QWidget* context, UndismissableDialog* dialog);

} // namespace ulvo
