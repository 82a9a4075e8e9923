#include "pages/home/home_screen.h"

#include <QVBoxLayout>

namespace ulvo {

HomeScreen::HomeScreen(LoginResponseModelResult profile, QWidget* parent)
    : QWidget(parent)
    , m_profile(std::move(profile))
{
    setObjectName(QStringLiteral("HomeScreen"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Welcome, %1").arg(m_profile.name), this);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title, 0, Qt::AlignCenter);
}

} // namespace ulvo
