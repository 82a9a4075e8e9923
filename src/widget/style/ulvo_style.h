#pragma once

#include <QColor>
#include <QString>

class QApplication;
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
inline const QColor kPanelBlue{0xE8, 0xF2, 0xF9};      // content panels
inline const QColor kInk{0x2C, 0x33, 0x29};            // dashboard texts
inline const QColor kInkMuted{0x2C, 0x33, 0x29, 0x78}; // the same at 47 %

QString cssColor(const QColor& colour);

// The application's one style sheet: the form controls, the search box, the cards, the panels.
// Its rules match by the ulvoRole / ulvoField properties (see ulvo_style.cpp).
const QString& sharedStyleSheet();

// Sets that sheet on the application (main does so before the first window).
void installApplicationStyle(QApplication& app);

// Gives a control the shared look: the application's sheet, installed if it is not yet (set no
// sheet on the control itself). Set the control's ulvoRole / ulvoField property first.
void applySharedStyle(QWidget* widget);

// Gives a frame the content panel's look: light blue, corners of 16, a 16-px inner margin
// (the frame's layout margins are the caller's).
void makeContentPanel(QWidget* frame);
inline constexpr int kPanelMargin = 16;

// A tooltip that shows a server's or user's text as it came: Qt would otherwise render a text
// that looks like markup as rich text.
QString plainToolTip(const QString& text);

// Re-evaluates the stylesheet after a dynamic property that it matches has changed.
void repolish(QWidget* widget);

} // namespace ulvo::style
