#pragma once

#include "base/ui/toast_kind.h"
#include "platform/timer_source.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace ulvo {

// A widget with this property set to true is never covered by the notices: they stand below it
// where they would meet (a dialog's close icon at the window's top right).
inline constexpr char kKeepClearOfToasts[] = "keepClearOfToasts";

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ToastHost(QWidget* window);
    void close(QLabel* toast);
    void place();

    QVBoxLayout* m_column = nullptr;
    std::vector<QPointer<QLabel>> m_toasts;
    // Closing timers from the platform's timer source, so that tests can move time by hand.
    std::map<QLabel*, std::unique_ptr<TimerSource::Handle>> m_timers;
};

// Shows a notice of the given kind at the top right of the context's window; returns at once.
void showToast(const QWidget* context, const QString& text, ToastKind kind);

} // namespace ulvo
