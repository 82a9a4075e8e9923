#pragma once

#include "apiservices/models/login/login_response_model.h"

#include <functional>

class QWidget;

namespace ulvo {

enum class Transition;

// What the page moves put on the stack, handed over by the composition root at start: the frame
// a page stands in (the bars around it), the signed-in user's home page and how to tell one.
struct PageFrames {
    std::function<QWidget*(QWidget* page)> frame;
    std::function<QWidget*(const LoginResponseModelResult& profile)> home;
    std::function<bool(const QWidget* page)> isHome;
};
void setPageFrames(PageFrames frames);

// The page moves every screen makes, through the navigator of its context.

// Pushes the page inside a new frame, without a transition.
void pushWithoutAnimation(const QWidget* context, QWidget* page);
// Pushes the page inside a new frame with the standard transition.
void pushInFrame(const QWidget* context, QWidget* page);
// Replaces the whole stack with the page inside a new frame, without a transition:
// where the navigation bars lead.
void goTo(const QWidget* context, QWidget* page);
// Pushes the frame and removes every other route, without a transition.
void pushAndRemoveUntilWithoutAnimation(const QWidget* context, QWidget* frame);
// Replaces the whole stack with a page that stands without the frame (sign-in, reminder).
void replaceStackWithoutFrame(const QWidget* context, QWidget* page);
// The home page of the signed-in user inside its frame.
QWidget* homeFrame(const LoginResponseModelResult& profile);
// Replaces the whole stack with the home page of the user, without a transition.
void goHome(const QWidget* context, const LoginResponseModelResult& profile);
// Pushes the home page of the user after a class has ended or been left, and takes the class
// off the stack: the first page that `left` accepts with every route above it, the dialogs right
// beneath it (the form that opened it) and a home page beneath those, which gives way to the new
// one so that homes do not pile up. No back move reaches them again.
void goHomeLeaving(const QWidget* context, const LoginResponseModelResult& profile,
                   const std::function<bool(const QWidget* page)>& left, Transition transition);

} // namespace ulvo
