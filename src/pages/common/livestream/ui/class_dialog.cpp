#include "pages/common/livestream/ui/class_dialog.h"

namespace ulvo {

// Stand-in: opens the dialog and nothing more (see the header).
int showClassDialog(QWidget* context, QWidget* content, DialogOptions options)
{
    Navigator* nav = Navigator::of(context);
    if (!nav) {
        delete content;
        return 0;
    }
    return static_cast<int>(nav->showDialog(content, options));
}

} // namespace ulvo
