#pragma once

#include "platform/timer_source.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

class QVBoxLayout;
class QLabel;

namespace ulvo {

enum class ToastKind { Success, Warning, Error };

// The application-wide host of transient notices: a column at the top right of the window,
// above every screen. Each notice closes by itself 3 seconds after it appeared.
class ToastHost : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLifetime{3000};

    // Installs the host over `root` (the root screen); returns it.
    static ToastHost* install(QWidget* root);
    // The host that serves this widget's window, or the installed one.
    static ToastHost* of(const QWidget* context);

    void post(const QString& text, ToastKind kind);

    // What is on screen now, oldest first (tests).
    QStringList visibleTexts() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ToastHost(QWidget* root);
    void place();

    struct Toast {
        QPointer<QLabel> label;
        std::unique_ptr<TimerSource::Handle> timer;
    };
    QVBoxLayout* m_column = nullptr;
    std::vector<Toast> m_toasts;
};

// Shows a notice of the given kind at the top right; returns at once.
void showToast(const QWidget* context, const QString& text, ToastKind kind);

} // namespace ulvo
