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

// The shared style sheet of the form controls (line, multi-line, choice and search fields, error
// texts). Its rules match by the ulvoField / ulvoRole properties (see ulvo_style.cpp).
const QString& sharedStyleSheet();

// Sets the application's style (main does so before the first window): it draws the looks that
// pages repeat by the hundred without a style sheet, by the ulvoRole property: cards and panels
// (see makeCard, makeContentPanel) and push buttons of the roles "textButton",
// "highlightTextButton", "linkButton" and "inkLinkButton". The application sets no style sheet.
void installApplicationStyle(QApplication& app);

// Gives a control the shared sheet's look (its children inherit it). Set the control's
// ulvoField / ulvoRole property first. Only for controls and dialogs that need the sheet: every
// widget under a sheet costs far more than a plain one (cards, panels and text buttons need none).
void applySharedStyle(QWidget* widget);

// Gives a frame the card's look: white, corners of 16.
void makeCard(QWidget* frame);

// Gives a frame the content panel's look: light blue, corners of 16, a 16-px inner margin
// (the frame's layout margins are the caller's).
void makeContentPanel(QWidget* frame);
inline constexpr int kPanelMargin = 16;

// Makes a widget inside a content panel (a list's viewport and row) fill itself with the
// panel's colour, so it never leaves what lay under it on screen.
void fillWithPanelColour(QWidget* widget);

// A tooltip that shows a server's or user's text as it came: Qt would otherwise render a text
// that looks like markup as rich text.
QString plainToolTip(const QString& text);

// Re-evaluates the stylesheet after a dynamic property that it matches has changed.
void repolish(QWidget* widget);

} // namespace ulvo::style
