#pragma once

#include "app/navigator.h"

class QWidget;

namespace ulvo {

// Shows a dialog of the running class over the context's navigator and returns its route id.
// Stands in for the class screen's own helper, which also closes these dialogs when the room is
// left; this one only opens them.
int showClassDialog(QWidget* context, QWidget* content, DialogOptions options);

} // namespace ulvo
