#pragma once

#include <QCoroTask>

namespace ulvo {

// Asks the host to keep the window out of screenshots and screen recordings.
class ScreenshotBlocker {
public:
    ScreenshotBlocker() = delete;
    // A failure the host reports is written to the console; start-up goes on.
    static QCoro::Task<> disableScreenshots();
};

// Initialises the video service's native player with the institute's organisation code.
QCoro::Task<> initializeVideoPlayer();

} // namespace ulvo
