#include "navigation/page_moves.h"

#include "app/main_scaffold.h"
#include "navigation/navigator.h"
#include "pages/home/home_screen.h"

namespace ulvo {

void pushWithoutAnimation(const QWidget* context, QWidget* page)
{
    if (auto* nav = Navigator::of(context))
        nav->push(new MainScaffold(page), Transition::None);
}

void pushInFrame(const QWidget* context, QWidget* page)
{
    if (auto* nav = Navigator::of(context))
        nav->push(new MainScaffold(page), Transition::Standard);
}

void goTo(const QWidget* context, QWidget* page)
{
    pushAndRemoveUntilWithoutAnimation(context, new MainScaffold(page));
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
    return new MainScaffold(new HomeScreen(profile));
}

void goHome(const QWidget* context, const LoginResponseModelResult& profile)
{
    pushAndRemoveUntilWithoutAnimation(context, homeFrame(profile));
}

} // namespace ulvo
