#include "support/window_fixture.h"

#include "app/main_scaffold.h"

namespace ulvo::test {

QString AppWindow::shownScreen() const
{
    QWidget* top = navigator()->topContent();
    // Look through the first screen and the page frame to the screen they hold.
    for (int depth = 0; top && depth < 4; ++depth) {
        if (top->objectName() == QLatin1String("FirstScreen")) {
            QWidget* inner = nullptr;
            for (auto* child : top->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (child->isVisibleTo(top))
                    inner = child;
            top = inner;
            continue;
        }
        if (auto* frame = qobject_cast<MainScaffold*>(top)) {
            top = frame->page();
            continue;
        }
        break;
    }
    return top ? top->objectName() : QString();
}

} // namespace ulvo::test
