#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <functional>

namespace ulvo {

// Calls back when the width of the window that holds a widget may have changed: the window
// was resized, or the widget was shown or moved to another parent (and so maybe another
// window). The widths of cards, search boxes and grids follow the window, not their parent.
class WindowWidthWatcher : public QObject {
    Q_OBJECT
public:
    WindowWidthWatcher(QWidget* watched, std::function<void()> onChange);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    friend class WindowHub;

    void follow();

    QWidget* m_watched;
    QPointer<QWidget> m_window;
    std::function<void()> m_onChange;
    // Where the hub of m_window keeps this watcher, so that leaving it costs no search.
    std::size_t m_slot = 0;
};

// Calls `reload` each time the window that holds `watched` switches between the wide and the
// narrow arrangement (600 pixels), counting from the arrangement it has now.
void reloadOnWidthSwitch(QWidget* watched, std::function<void()> reload);

} // namespace ulvo
