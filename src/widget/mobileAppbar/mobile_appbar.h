#pragma once

#include <QLabel>
#include <QWidget>

namespace ulvo {

// The narrow window's app bar; its entries come with the navigation issue.
class Mobileappbar : public QLabel {
public:
    explicit Mobileappbar(QWidget* parent = nullptr)
        : QLabel(QStringLiteral("ULVO"), parent)
    {
        setObjectName(QStringLiteral("Mobileappbar"));
        setFixedHeight(56);
        setContentsMargins(16, 0, 16, 0);
    }
};

} // namespace ulvo
