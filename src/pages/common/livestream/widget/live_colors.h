#pragma once

#include <QColor>

namespace ulvo::live {

// The look shared by the class preview, the live video and the class panels.
inline const QColor kPanelBlue{0xE1, 0xF5, 0xFE};  // light-blue panels and frames
inline const QColor kButtonBlue{0x3C, 0x8D, 0xBC}; // the status button's blue
inline const QColor kTileGrey{0xE0, 0xE0, 0xE0};   // avatar tiles
inline const QColor kBulletGrey{0xBD, 0xBD, 0xBD}; // agenda bullets
inline const QColor kAvatarBlue{0x3C, 0x8D, 0xBC}; // the square inside an avatar tile

// How far the left column's texts stand in from its edges, as in the class detail panel.
inline constexpr int kColumnInset = 14;

} // namespace ulvo::live
