#include "utils/ui/toaster.h"

#include "platform/platform.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace {

QPointer<ToastHost>& installed()
{
    static QPointer<ToastHost> host;
    return host;
}

QString colourOf(ToastKind kind)
{
    switch (kind) {
    case ToastKind::Success:
        return QStringLiteral("#2E7D32");
    case ToastKind::Warning:
        return QStringLiteral("#ED6C02");
    case ToastKind::Error:
        return QStringLiteral("#D32F2F");
    }
    return QStringLiteral("#333333");
}

constexpr int kWidth = 320;
constexpr int kMargin = 16;

} // namespace

ToastHost::ToastHost(QWidget* root)
    : QWidget(root)
{
    setObjectName(QStringLiteral("ToastHost"));
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
    root->installEventFilter(this);
    hide();
}

ToastHost* ToastHost::install(QWidget* root)
{
    auto* host = new ToastHost(root);
    installed() = host;
    return host;
}

ToastHost* ToastHost::of(const QWidget* context)
{
    if (context) {
        for (auto* host : context->window()->findChildren<ToastHost*>())
            return host;
    }
    return installed();
}

void ToastHost::post(const QString& text, ToastKind kind)
{
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText); // messages may come from a server
    label->setText(text);
    label->setWordWrap(true);
    label->setFixedWidth(kWidth);
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: 8px;"
                                        " padding: 12px 14px; font-size: 14px; }")
                             .arg(colourOf(kind)));
    label->setProperty("toastKind", static_cast<int>(kind));
    m_column->addWidget(label);
    QPointer<QLabel> guard(label);
    Toast toast{label, nullptr};
    toast.timer = platform<TimerSource>().singleShot(kLifetime, this, [this, guard] {
        auto it = std::find_if(m_toasts.begin(), m_toasts.end(),
                               [&guard](const Toast& t) { return t.label == guard; });
        if (it != m_toasts.end())
            m_toasts.erase(it);
        if (guard)
            guard->deleteLater();
        if (m_toasts.empty())
            hide();
        place();
    });
    m_toasts.push_back(std::move(toast));
    QWidget::show();
    raise();
    place();
}

QStringList ToastHost::visibleTexts() const
{
    QStringList out;
    for (const auto& t : m_toasts)
        if (t.label)
            out << t.label->text();
    return out;
}

void ToastHost::place()
{
    auto* root = parentWidget();
    if (!root)
        return;
    adjustSize();
    const QSize s = sizeHint();
    setGeometry(root->width() - s.width() - kMargin, kMargin, s.width(), s.height());
    raise();
}

bool ToastHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
        place();
    return QWidget::eventFilter(watched, event);
}

void showToast(const QWidget* context, const QString& text, ToastKind kind)
{
    if (auto* host = ToastHost::of(context))
        host->post(text, kind);
    else
        qWarning().noquote() << "No toast host for:" << text;
}

} // namespace ulvo
