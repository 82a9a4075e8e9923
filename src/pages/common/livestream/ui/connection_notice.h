#pragma once

#include <QLabel>

#include <functional>

class QWidget;

namespace ulvo {

// While the class's connection is lost, what the user sends would go nowhere: says so in a toast
// ("Not connected: not sent") and returns true, so the caller neither lists nor sends it.
bool refuseWhileConnectionLost(const QWidget* context);

// The bar that says the class's connection is lost ("Connection lost, reconnecting..."), bound to
// the live connection's store; it lets the mouse through.
class ConnectionLostBar : public QLabel {
    Q_OBJECT
public:
    static constexpr int kHeight = 32;

    explicit ConnectionLostBar(QWidget* parent = nullptr);

    // Shown only while `shownWhen` holds too.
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
