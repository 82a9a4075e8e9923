#pragma once

#include <thread>

namespace ulvo {

// Fontconfig reads its whole configuration and its font caches the first time any text is
// measured: a quarter of the work before the first frame. Begun on a thread of its own before the
// toolkit connects to the display (on X it loads the GL driver meanwhile), it is done, or nearly,
// when the first screen lays out its texts.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Before the first text is measured: the toolkit would otherwise load it a second time,
    // beside this one.
    void wait();

private:
    std::thread m_thread;
};

} // namespace ulvo
