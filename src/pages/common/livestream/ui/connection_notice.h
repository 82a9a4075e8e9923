#pragma once

#include <QLabel>

class QWidget;

namespace ulvo {

// While the class's connection is lost, what the user sends would go nowhere: says so in a toast
// ("Not connected: not sent") and returns true, so the caller neither lists nor sends it.
bool refuseWhileConnectionLost(const QWidget* context);

// The bar over the live video while the class's connection is lost ("Connection lost,
// reconnecting..."); it follows the connection by itself and lets the mouse through.
class ConnectionLostBar : public QLabel {
    Q_OBJECT
public:
    static constexpr int kHeight = 32;

    explicit ConnectionLostBar(QWidget* parent = nullptr);

private:
    void follow();
};

} // namespace ulvo
