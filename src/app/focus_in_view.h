#pragma once

#include <QObject>

class QWidget;

namespace ulvo {

// Scrolls every scroll area around a control that takes the keyboard focus (Tab, Backtab, a
// shortcut, a screen that hands it on) so that the control stands in view, innermost area
// first. A click's focus leaves the page where it is: the control is already in view. So does
// the focus Qt hands on when the focused control is hidden (a page replaced, a button gone):
// Qt gives it as Tab's, though no key was pressed, and the new page opens at its top.
class FocusInView : public QObject {
    Q_OBJECT
public:
    // Installs the one watcher of the application (once; later calls do nothing).
    static void install();

    // Brings `widget` into view in each scroll area that holds it.
    static void reveal(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;

    // A Tab or Backtab key is being handled: its focus moves are the user's.
    bool m_tabbing = false;
};

} // namespace ulvo
