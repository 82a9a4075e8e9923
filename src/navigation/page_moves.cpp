/*
 * Turns the moves a screen asks for into calls on the navigator that Navigator::of finds for its
 * context; with no navigator, nothing is pushed. Pages go through inFrame, which uses the function
 * stored by setPageFrames, so that call has to precede the first move that needs a frame.
 * pushAndRemoveUntilWithoutAnimation and replaceStackWithoutFrame push the widget as given.
 * goHomeLeaving also reads the route stack to choose which routes stay under the new home.
 */
#include "navigation/page_moves.h"

#include "navigation/navigator.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace ulvo {

namespace {

PageFrames& pageFrames()
{
    static PageFrames frames;
    return frames;
}

// Without a frame handed over (a bare navigator), a page stands alone.
QWidget* inFrame(QWidget* page)
{
    const PageFrames& frames = pageFrames();
    return frames.frame ? frames.frame(page) : page;
}

// The page a route shows: the one its frame holds, else the route's own widget.
const QWidget* pageOf(const Navigator::Route& route)
{
    // Overlays and pages whose widget has been deleted yield null, so `left` is never asked about
    // a dialog or sheet.
    if (route.kind != RouteKind::Page || !route.widget)
        return nullptr;
    const auto* frame = dynamic_cast<const PageFrame*>(route.widget.data());
    return frame ? frame->framedPage() : route.widget.data();
}

bool isHomePage(const Navigator::Route& route)
{
    const PageFrames& frames = pageFrames();
    // A framed home only: the first screen, which may hold one, stays the bottom of the stack.
    const QWidget* page = pageOf(route);
    return frames.isHome && page && page != route.widget.data() && frames.isHome(page);
}

} // namespace

void setPageFrames(PageFrames frames)
{
    pageFrames() = std::move(frames);
}

void pushWithoutAnimation(const QWidget* context, QWidget* page)
{
    if (auto* nav = Navigator::of(context))
        nav->push(inFrame(page), Transition::None);
}

void pushInFrame(const QWidget* context, QWidget* page)
{
    if (auto* nav = Navigator::of(context))
        nav->push(inFrame(page), Transition::Standard);
}

void goTo(const QWidget* context, QWidget* page)
{
    pushAndRemoveUntilWithoutAnimation(context, inFrame(page));
}

void pushAndRemoveUntilWithoutAnimation(const QWidget* context, QWidget* frame)
{
    if (auto* nav = Navigator::of(context))
        nav->pushAndRemoveUntil(frame, Transition::None);
}

void replaceStackWithoutFrame(const QWidget* context, QWidget* page)
{
    pushAndRemoveUntilWithoutAnimation(context, page);
}

QWidget* homeFrame(const LoginResponseModelResult& profile)
{
    const PageFrames& frames = pageFrames();
    return frames.home ? inFrame(frames.home(profile)) : nullptr;
}

void goHome(const QWidget* context, const LoginResponseModelResult& profile)
{
    if (QWidget* home = homeFrame(profile))
        pushAndRemoveUntilWithoutAnimation(context, home);
}

void goHomeLeaving(const QWidget* context, const LoginResponseModelResult& profile,
                   const std::function<bool(const QWidget* page)>& left, Transition transition)
{
    Navigator* nav = Navigator::of(context);
    if (!nav)
        return;
    const auto& routes = nav->routes();
    // Routes before keptEnd stay; with no match that is the whole stack. Example: page A, framed
    // home H, dialog D, class C, dialog E, where `left` accepts C. The search stops at index 3,
    // the loop steps back over D to 2, H moves it to 1, and only A stays.
    auto keptEnd = std::find_if(routes.begin(), routes.end(), [&left](const Navigator::Route& r) {
        const QWidget* page = pageOf(r);
        return page && left(page);
    });
    if (keptEnd != routes.end()) {
        while (keptEnd != routes.begin() && std::prev(keptEnd)->kind != RouteKind::Page)
            --keptEnd;
        if (keptEnd != routes.begin() && isHomePage(*std::prev(keptEnd)))
            --keptEnd;
    }
    // Ids, not iterators, go to the navigator: pushing and removing change the vector, which can
    // invalidate iterators into it.
    std::set<Navigator::RouteId> below;
    for (auto it = routes.begin(); it != keptEnd; ++it)
        below.insert(it->id);
    QWidget* home = homeFrame(profile);
    if (!home)
        return;
    nav->pushAndRemoveUntil(home, transition,
                            [below](const Navigator::Route& r) { return below.count(r.id) > 0; });
}

} // namespace ulvo
