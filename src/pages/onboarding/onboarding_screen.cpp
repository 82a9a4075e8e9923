#include "pages/onboarding/onboarding_screen.h"

#include "app/main_scaffold.h"
#include "pages/login/login_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ulvo {

OnboardingScreen::OnboardingScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OnboardingScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(new QLabel(QStringLiteral("Get access to the test notes"), this), 0,
                      Qt::AlignCenter);
    auto* skip = new QPushButton(QStringLiteral("Skip"), this);
    connect(skip, &QPushButton::clicked, this,
            [this] { replaceStackWithoutFrame(this, new LoginScreen); });
    layout->addWidget(skip, 0, Qt::AlignCenter);
    layout->addStretch();
}

} // namespace ulvo
