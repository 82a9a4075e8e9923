#include "app/font_warm_up.h"

#include <system_error>

#ifdef ULVO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace ulvo {

FontWarmUp::FontWarmUp()
{
#ifdef ULVO_HAVE_FONTCONFIG
    try {
        // Safe beside the toolkit: fontconfig publishes its loaded configuration atomically.
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit loads it when it needs it, as without this.
    }
#endif
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace ulvo
