#include "pages/common/livestream/live_class_desktop_screen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

LiveClassDesktopScreen::LiveClassDesktopScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LiveClassDesktopScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Live class"), this), 0, Qt::AlignCenter);
}

} // namespace ulvo
