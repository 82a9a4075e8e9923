#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace ulvo {

// Keeps the updates of a container's children off while they lie further than one view from
// what the window shows of the container, and turns them on again as they come near.
//
// Every widget that is shown asks for its first paint, and for each widget that asks, the
// toolkit's paint walks all the siblings above it and above each of its ancestors. A grid or
// list of n cards therefore paid n squared for its first frame: seconds at 10,000 cards. A child
// whose updates are off asks for nothing, and is not drawn either. So a child wakes before it can
// be seen: when the view scrolls or is resized, when the container is shown, moved, resized or
// laid out again, and when its owner places the children itself and says so (`refresh`).
// Hidden children stay awake, so that a child shown later asks for its first paint as usual.
class NearViewUpdates : public QObject {
public:
    explicit NearViewUpdates(QWidget* container);

    // Wakes the children near the view and puts the others to sleep.
    void refresh();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void watchAncestors();

    QWidget* m_container;
    std::vector<QPointer<QWidget>> m_ancestors;
};

} // namespace ulvo
