#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace ulvo::style {

// The client's colours, in one place so every control looks alike.
inline const QColor kAccentBlue{0x3C, 0x8D, 0xBC};      // heading bars, text buttons
inline const QColor kOutlineGrey{0x9E, 0x9E, 0x9E};     // idle outline, hints, grey texts
inline const QColor kFocusBlue{0x21, 0x96, 0xF3};       // focused outline
inline const QColor kErrorRed{0xF4, 0x43, 0x36};        // error outline and text
inline const QColor kDarkGrey{0x42, 0x42, 0x42};        // titles, typed text
inline const QColor kMutedGrey{0x75, 0x75, 0x75, 0xB3}; // secondary texts (translucent)
inline const QColor kProgressGreen{0x4C, 0xAF, 0x50};

QString cssColor(const QColor& colour);

// The stylesheet of the form controls, the search box and the cards.
const QString& sharedStyleSheet();

// Gives a control the shared look (its children inherit it).
void applySharedStyle(QWidget* widget);

// Re-evaluates the stylesheet after a dynamic property that it matches has changed.
void repolish(QWidget* widget);

} // namespace ulvo::style
