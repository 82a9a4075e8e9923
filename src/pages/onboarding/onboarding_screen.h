#pragma once

#include <QWidget>

namespace ulvo {

// The three introduction pages of a narrow window; they come with their issue.
class OnboardingScreen : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingScreen(QWidget* parent = nullptr);
};

} // namespace ulvo
