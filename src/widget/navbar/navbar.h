#pragma once

#include <QLabel>
#include <QWidget>

namespace ulvo {

// The navigation bars; their entries come with the navigation issue.
class Navbar : public QLabel {
public:
    explicit Navbar(QWidget* parent = nullptr)
        : QLabel(QStringLiteral("ULVO"), parent)
    {
        setObjectName(QStringLiteral("Navbar"));
        setFixedHeight(64);
        setContentsMargins(16, 0, 16, 0);
    }
};

class NavbarMobile : public QLabel {
public:
    explicit NavbarMobile(QWidget* parent = nullptr)
        : QLabel(parent)
    {
        setObjectName(QStringLiteral("NavbarMobile"));
        setFixedHeight(56);
    }
};

} // namespace ulvo
