#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <optional>

namespace ulvo {

// A label of a detail panel: plain text (a server's text never passes a rich-text engine) in a
// font of `pixelSize` pixels and `colour`, over whatever the panel paints.
QLabel* panelText(QWidget* parent, int pixelSize, const QColor& colour, const QString& value = {},
                  bool wrap = true);

// The title of a part of a panel: 14 px, dark grey, medium weight.
QLabel* panelTitle(QWidget* parent, const QString& value, bool wrap = false);

// A wrapping label of a narrow column, styled by its sheet (the column's own colour unless one
// is given). A long word (an address) is cut at the column's edge rather than widening it.
QLabel* columnText(int pixelSize, QWidget* parent, bool bold = false,
                   std::optional<QColor> colour = std::nullopt);

// Sets the text only when it differs, so an unchanged state neither repaints nor re-lays out.
void setTextIfChanged(QLabel* label, const QString& text);

} // namespace ulvo
