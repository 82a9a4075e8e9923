#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ulvo::test {

// What a widget draws, in one fixed format. Drawn pixels are compared with a colour through
// `nearColour` (antialiasing and the machine's conversion paths move a channel by a few steps),
// and with other pixels only where both were drawn the same way.
inline QImage drawnImage(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// What the screen shows of a shown window: the frame it last put on screen, not a fresh paint
// (a widget the window never painted is missing here, though `drawnImage` would draw it).
inline QImage shownImage(QWidget* window)
{
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The tolerance, in steps per channel, of a solid fill compared with its colour.
inline constexpr int kFillTolerance = 4;

inline ::testing::AssertionResult nearColour(const QColor& drawn, const QColor& expected,
                                             int tolerance = kFillTolerance)
{
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(drawn.red(), expected.red()) && near(drawn.green(), expected.green()) &&
        near(drawn.blue(), expected.blue()) && near(drawn.alpha(), expected.alpha()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "drawn " << drawn.name(QColor::HexArgb).toStdString() << ", expected "
           << expected.name(QColor::HexArgb).toStdString() << " (tolerance " << tolerance << ")";
}

// A picture file as a label shows it: decoded into a pixmap, then read back, the same path the
// label's own pixmap takes, so the two compare equal on any machine.
inline QImage pictureAsShown(const QString& path)
{
    return QPixmap(path).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace ulvo::test
