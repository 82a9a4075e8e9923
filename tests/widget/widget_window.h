#pragma once

#include "support/pixels.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace ulvo::testing {

// A real top-level window of a given width whose layout has no margins, shown and active, so
// widths, focus and painting are those a user gets.
class TestWindow {
public:
    explicit TestWindow(int width, int height = 800)
        : m_window(std::make_unique<QWidget>())
        , m_layout(new QVBoxLayout(m_window.get()))
    {
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(0);
        m_window->resize(width, height);
    }

    template <typename W> W* add(W* widget)
    {
        m_layout->addWidget(widget);
        return widget;
    }

    void addStretch() { m_layout->addStretch(1); }

    bool show()
    {
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        const bool active = QTest::qWaitForWindowActive(m_window.get());
        QApplication::processEvents();
        return active;
    }

    void resize(int width)
    {
        m_window->resize(width, m_window->height());
        QApplication::processEvents();
    }

    QWidget* widget() const { return m_window.get(); }

private:
    std::unique_ptr<QWidget> m_window;
    QVBoxLayout* m_layout;
};

// The colour drawn at column x, half-way down the widget.
inline QColor pixelAt(QWidget* widget, int x)
{
    const QImage image = test::drawnImage(widget);
    return image.pixelColor(x, image.height() / 2);
}

inline bool sameColour(const QColor& a, const QColor& b)
{
    const int tolerance = 24;
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace ulvo::testing
