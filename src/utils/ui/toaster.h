#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace ulvo {

enum class ToastKind { Success, Warning, Error };

// Runs `fire` once after `delay`, unless `context` is gone by then. The host's closing timers
// come from here so that tests can move time by hand.
using ToastScheduler = std::function<void(std::chrono::milliseconds delay, QObject* context,
                                          std::function<void()> fire)>;

// The application-wide host of transient notices: a column at the window's top right, above
// every screen. Each notice closes by itself 3 seconds after its own appearance.
class ToastHost : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLifetime{3000};

    // The application-wide host over `window` (made the first time); the root screen
    // installs it at start.
    static ToastHost* install(QWidget* window);
    // The host of the context's window, else the application-wide one.
    static ToastHost* of(const QWidget* context);

    void post(const QString& text, ToastKind kind);

    // The notices on screen now, oldest first.
    QStringList visibleTexts() const;
    std::vector<QLabel*> visibleToasts() const;

    // Real time (QTimer) unless a test installs its own.
    void setScheduler(ToastScheduler scheduler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ToastHost(QWidget* window);
    void close(QLabel* toast);
    void place();

    QVBoxLayout* m_column = nullptr;
    std::vector<QPointer<QLabel>> m_toasts;
    ToastScheduler m_scheduler;
};

// Shows a notice of the given kind at the top right of the context's window; returns at once.
void showToast(const QWidget* context, const QString& text, ToastKind kind);

} // namespace ulvo
