#pragma once

#include <QWidget>

namespace ulvo {

// The in-class page, pushed over the preview once the class is joined. Its video, chat, polls
// and peers come with their own screens.
class LiveClassDesktopScreen : public QWidget {
    Q_OBJECT
public:
    explicit LiveClassDesktopScreen(QWidget* parent = nullptr);
};

} // namespace ulvo
