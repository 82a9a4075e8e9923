/*
 * Shows short-lived notices in a column laid over a window. showToast finds a host through
 * ToastHost::of and posts to it; post adds a label and starts its timer, whose callback goes to
 * close. Both post and close end in place, which sizes, positions and raises the column, or hides
 * it when empty. m_toasts, m_timers and m_column must change together, as they do in post and
 * close. The host also watches its window's events to keep its position and stay on top.
 */
#include "utils/ui/toaster.h"

#include "base/logging.h"
#include "platform/platform.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace {

constexpr int kMargin = 16;
constexpr int kToastWidth = 320;

const char* colourOf(ToastKind kind)
{
    switch (kind) {
    case ToastKind::Success:
        return "#2E7D32";
    case ToastKind::Warning:
        return "#EF6C00";
    case ToastKind::Error:
        return "#C62828";
    }
    return "#C62828";
}

const char* nameOf(ToastKind kind)
{
    switch (kind) {
    case ToastKind::Success:
        return "success";
    case ToastKind::Warning:
        return "warning";
    case ToastKind::Error:
        return "error";
    }
    return "error";
}

// The application-wide host, installed over the root screen.
QPointer<ToastHost>& installed()
{
    // The QPointer turns null when the host is destroyed with its window, so ToastHost::of can go
    // on to its next choice.
    static QPointer<ToastHost> host;
    return host;
}

} // namespace

ToastHost::ToastHost(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("toastHost"));
    setAttribute(Qt::WA_NoSystemBackground);
    // Notices only tell: clicks go to whatever lies under them (the avatar, a menu).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
    window->installEventFilter(this);
    hide();
}

ToastHost* ToastHost::install(QWidget* window)
{
    if (!window)
        return nullptr;
    // A second install on the same window finds the earlier host; installed() then points to it
    // either way.
    auto* host = window->findChild<ToastHost*>(QString(), Qt::FindDirectChildrenOnly);
    if (!host)
        host = new ToastHost(window);
    installed() = host;
    return host;
}

ToastHost* ToastHost::of(const QWidget* context)
{
    // Tries the context's own window first, then the installed host, and last makes one for that
    // window, which also becomes the installed host. With neither a context nor an installed host
    // the result is null.
    if (context) {
        QWidget* window = context->window();
        if (auto* own = window->findChild<ToastHost*>(QString(), Qt::FindDirectChildrenOnly))
            return own;
    }
    if (installed())
        return installed();
    return context ? install(context->window()) : nullptr;
}

void ToastHost::post(const QString& text, ToastKind kind)
{
    auto* toast = new QLabel(this);
    toast->setObjectName(QStringLiteral("toast"));
    toast->setProperty("kind", QString::fromLatin1(nameOf(kind)));
    toast->setTextFormat(Qt::PlainText);
    toast->setText(text);
    toast->setWordWrap(true);
    toast->setFixedWidth(kToastWidth);
    toast->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: 8px;"
                                        " padding: 12px 16px; font-size: 14px; }")
                             .arg(QString::fromLatin1(colourOf(kind))));
    // Shown now, not when the layout would show it later: the column is measured below with
    // every notice in it, so two notices posted at once each get their own room.
    toast->show();
    m_column->addWidget(toast);
    m_toasts.emplace_back(toast);

    QPointer<QLabel> guard(toast);
    m_timers[toast] = platform<TimerSource>().singleShot(kLifetime, toast, [this, guard]() {
        if (guard)
            close(guard);
    });
    place();
}

void ToastHost::close(QLabel* toast)
{
    // The notice leaves the list before place runs, so that closing the last one finds the list
    // empty and hides the host.
    m_toasts.erase(std::remove(m_toasts.begin(), m_toasts.end(), toast), m_toasts.end());
    m_timers.erase(toast);
    m_column->removeWidget(toast);
    // deleteLater waits for the event loop, so the label is hidden now to vanish at once.
    toast->hide();
    toast->deleteLater();
    place();
}

QStringList ToastHost::visibleTexts() const
{
    QStringList texts;
    for (QLabel* toast : visibleToasts())
        texts << toast->text();
    return texts;
}

std::vector<QLabel*> ToastHost::visibleToasts() const
{
    std::vector<QLabel*> shown;
    for (const auto& toast : m_toasts) {
        if (toast)
            shown.push_back(toast);
    }
    return shown;
}

void ToastHost::place()
{
    if (m_toasts.empty()) {
        hide();
        return;
    }
    const QWidget* window = parentWidget();
    adjustSize();
    // Keeps kMargin from the right edge but never starts left of the window: a 1000-wide window
    // and a 320-wide host give x = 664, a 300-wide window gives 0.
    QRect at(std::max(0, window->width() - width() - kMargin), kMargin, width(), height());
    // Below a control that a notice must not hide (a dialog's close icon at the window's top).
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->property(kKeepClearOfToasts).toBool() || !control->isVisible())
            continue;
        const QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
        // QRect::bottom() is the last row inside, hence the + 1: a control at y = 10 and 30 high
        // has its bottom at 39 and moves the notices to 48.
        if (shown.intersects(at))
            at.moveTop(shown.bottom() + 1 + kMargin / 2);
    }
    move(at.topLeft());
    show();
    raise();
}

bool ToastHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    else if (watched == parentWidget() && event->type() == QEvent::ChildAdded && isVisible())
        raise(); // a page pushed later must not cover the notices
    return QWidget::eventFilter(watched, event);
}

void showToast(const QWidget* context, const QString& text, ToastKind kind)
{
    ToastHost* host = ToastHost::of(context);
    if (!host) {
        qCWarning(lcUi).noquote() << "No window to show the notice in";
        return;
    }
    host->post(text, kind);
}

} // namespace ulvo
