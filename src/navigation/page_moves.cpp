#include "navigation/page_moves.h"

#include "navigation/navigator.h"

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

} // namespace ulvo
