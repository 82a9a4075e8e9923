#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

namespace ulvo {

// Follows which part of a container of many children is near the view: what the window shows
// of it, and one view further each way, so that a scroll or a tab to the next child finds that
// child ready. It calls back with that part (in the container's coordinates; empty while the
// container is further than that from the view) when the container is shown, moved, resized or
// laid out again, and when any of its ancestors moves or is resized (a scroll moves the scrolled
// page).
//
// Why: every widget that is shown asks for its first paint, and for each widget that asks, the
// toolkit's paint walks all the siblings above it and above each of its ancestors. A grid or a
// list of n cards therefore paid n squared for its first frame: seconds at 10,000 cards.
class NearView : public QObject {
public:
    using OnChange = std::function<void(const QRect& near)>;

    NearView(QWidget* container, OnChange onChange);

    // For a container whose layout places its children: a child far from the view keeps its
    // updates off, so it asks for no paint, and it is not drawn either; it wakes (and repaints)
    // before it can be seen. Hidden children stay awake, so that a child shown later asks for
    // its first paint as usual. A child taken out of the container keeps its updates as they
    // were: the lists delete the rows they drop.
    static NearView* sleepFarChildren(QWidget* container);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void refresh();
    void watchAncestors();

    QWidget* m_container;
    OnChange m_onChange;
    std::vector<QPointer<QWidget>> m_ancestors;
};

} // namespace ulvo
