#pragma once

#include "widget/style/elided_label.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace ulvo::test {

// The widget's rectangle in the coordinates of `area` (an ancestor, or one drawn under it).
inline QRect placeIn(const QWidget* widget, const QWidget* area)
{
    return QRect(area->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0))), widget->size());
}

// The widget is shown and lies whole inside `area` (its column, its window, what it is drawn
// over); only
// from side to side for `Qt::Horizontal` (a column that scrolls).
inline ::testing::AssertionResult liesWithin(const QWidget* widget, const QWidget* area,
                                             Qt::Orientations across = Qt::Horizontal |
                                                                       Qt::Vertical)
{
    if (!widget->isVisible())
        return ::testing::AssertionFailure() << widget->objectName().toStdString() << " is hidden";
    QRect at = placeIn(widget, area);
    if (!(across & Qt::Vertical))
        at.moveTop(0);
    if (at.isEmpty() || !area->rect().contains(at))
        return ::testing::AssertionFailure()
               << widget->objectName().toStdString() << " at (" << at.x() << ", " << at.y() << ") "
               << at.width() << "x" << at.height() << " is cut by "
               << area->objectName().toStdString() << " of " << area->width() << "x"
               << area->height();
    return ::testing::AssertionSuccess();
}

// Its text can be read whole: an elided label shows all of it or ends in an ellipsis; a label or
// a button has room for it by its font's metrics (a wrapping label for all its lines).
inline ::testing::AssertionResult textNotCut(const QWidget* widget)
{
    if (const auto* elided = qobject_cast<const ElidedLabel*>(widget)) {
        const QStringList lines = elided->displayedLines();
        const QString shown = lines.join(QLatin1Char(' ')).simplified();
        if (shown == elided->text().simplified() ||
            (!lines.isEmpty() && (lines.back().endsWith(QChar(0x2026)) ||
                                  lines.back().endsWith(QStringLiteral("...")))))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << elided->text().toStdString()
                                             << "\" shows as \"" << shown.toStdString() << "\"";
    }
    QString text;
    int room = widget->contentsRect().width();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
        room -= 2 * label->margin() + label->indent() * (label->indent() > 0);
        if (label->wordWrap()) {
            // Lines break between words only: each word must fit across, all lines down.
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (const int needs = label->fontMetrics().horizontalAdvance(word); needs > room)
                    return ::testing::AssertionFailure()
                           << "\"" << word.toStdString() << "\" needs " << needs << " px, has "
                           << room;
            if (label->height() >= label->heightForWidth(label->width()))
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" needs "
                                                 << label->heightForWidth(label->width())
                                                 << " px of height, has " << label->height();
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    }
    const int needs = widget->fontMetrics().horizontalAdvance(text);
    if (needs <= room)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << text.toStdString() << "\" needs " << needs << " px, has " << room;
}

} // namespace ulvo::test
