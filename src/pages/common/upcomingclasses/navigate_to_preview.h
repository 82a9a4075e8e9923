#pragma once

#include "widget/card/upcoming_class_card_parts.h"

namespace ulvo {

// The class cards' status button: a finished class (whatever list it is in) opens its
// recording with the class's id, any other status the class preview with the room id.
void navigateToPreviewScreen(const QWidget* context, const UpcomingClass& data);

} // namespace ulvo
