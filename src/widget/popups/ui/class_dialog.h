#pragma once

#include "navigation/navigator.h"

class QWidget;

namespace ulvo {

// Opens `content` as a dialog route over the class screen (the context's navigator, else the
// application's) and removes that route when the class's room is left: a removal by the
// teacher or the end of the class never leaves a class dialog under the home page. Returns the
// route id; 0 (and `content` deleted) when there is no navigator.
int showClassDialog(QWidget* context, QWidget* content, DialogOptions options);

} // namespace ulvo
