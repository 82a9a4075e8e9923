#pragma once

#include "redux/AppState.h"

#include <QLabel>

#include <functional>
#include <memory>

class QWidget;

namespace ulvo {

// While the class's connection is lost, what the user sends would go nowhere: says so in a toast
// ("Not connected: not sent") and returns true, so the caller neither lists nor sends it.
bool refuseWhileConnectionLost(const QWidget* context);

// The bar that says the class's connection is lost ("Connection lost, reconnecting..."); it lets
// the mouse through. It shows once it follows the root store's stream slice.
class ConnectionLostBar : public QLabel {
    Q_OBJECT
public:
    static constexpr int kHeight = 32;

    explicit ConnectionLostBar(QWidget* parent = nullptr);

    // Shows while the store says the connection is lost (and `shownWhen`, if given, holds).
    void follow(const std::shared_ptr<AppStore>& store);
    void setShownWhen(std::function<bool()> shownWhen);
    // Looks again at `shownWhen`.
    void refresh();
    // The connection is lost, shown or not.
    bool lost() const { return m_lost; }

private:
    bool m_lost = false;
    std::function<bool()> m_shownWhen;
};

} // namespace ulvo
