#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QToolButton>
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

// A borderless icon button of a panel (upload, refresh); `name` is read out and is its tool tip.
QToolButton* panelIconButton(const QString& icon, int iconSize, const QString& name,
                             QWidget* parent);

// A row of an 18-pixel icon, read out as `name`, and the value beside it.
QWidget* iconRow(const QString& icon, const QString& name, QWidget* value,
                 Qt::Alignment iconAlignment, QWidget* parent);

// Sets the text only when it differs, so an unchanged state neither repaints nor re-lays out; a
// text longer than any panel shows is cut, with an ellipsis (base/text_bound.h).
void setTextIfChanged(QLabel* label, const QString& text);

} // namespace ulvo
