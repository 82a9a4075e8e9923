#pragma once

#include "base/store.h"
#include "base/task.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace ulvo {

// Joins the class from the preview: emits the join, waits for the server's answer and, when
// it lets the user in, pushes the in-class screen above `context`.
template <typename S>
using JoinRoomHandler = std::function<QCoro::Task<>(std::shared_ptr<Store<S>> store, QString roomId,
                                                    QPointer<QWidget> context)>;

namespace detail {
template <typename S>
QCoro::Task<> navigateToRoomTask(std::shared_ptr<Store<S>> store, QString roomId,
                                 QPointer<QWidget> context, JoinRoomHandler<S> joinRoomHandler)
{
    co_await joinRoomHandler(std::move(store), std::move(roomId), std::move(context));
}
} // namespace detail

// The preview's "Join class". The live-class module hands in its join handler, which also
// performs the push.
template <typename S>
Thunk<S> navigateToRoom(QPointer<QWidget> context, QString roomId,
                        JoinRoomHandler<S> joinRoomHandler)
{
    return [context, roomId, joinRoomHandler](std::shared_ptr<Store<S>> store) {
        if (!joinRoomHandler)
            return;
        fireAndForget(
            detail::navigateToRoomTask<S>(std::move(store), roomId, context, joinRoomHandler));
    };
}

} // namespace ulvo
