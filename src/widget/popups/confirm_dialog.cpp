/*
 * Builds a yes-or-no dialog and runs it as a route of a navigator. showConfirm creates the dialog
 * and then stores the route id it was given, which closeDialog uses to remove that one route. "No"
 * and the close icon go straight to closeDialog. "Yes" goes to onYes, which starts the spinner if
 * asked to, runs the caller's action and then signals the press.
 */
#include "widget/popups/confirm_dialog.h"

#include "widget/button/progress_button.h"
#include "widget/popups/dialog_parts.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

ConfirmDialog::ConfirmDialog(const ConfirmRequest& request, Action onYes, QWidget* parent)
    : QWidget(parent)
    , m_request(request)
    , m_action(std::move(onYes))
{
    setObjectName(QStringLiteral("ConfirmDialog"));
    dialog::makeSurface(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(16);

    auto* titleRow = new QHBoxLayout;
    m_title = dialog::title(request.title, this);
    m_close = dialog::closeIcon(this);
    titleRow->addWidget(m_title);
    titleRow->addStretch(1);
    titleRow->addWidget(m_close);
    column->addLayout(titleRow);

    QWidget* box = dialog::sizedBox(QSize(400, 50), this);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    m_text = new QLabel(request.text, box);
    // Characters such as "<b>" in a question appear as typed instead of being read as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 500; color: %1;")
                              .arg(style::cssColor(style::kMutedGrey)));
    boxLayout->addWidget(m_text);
    column->addWidget(box);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    m_no = dialog::actionButton(request.noLabel, this);
    m_yes = new ProgressButton(request.yesLabel, this, 5);
    m_yes->setFixedWidth(100);
    m_yes->setStyleSheet(dialog::actionButtonStyle());
    buttons->addWidget(m_no);
    buttons->addWidget(m_yes);
    column->addLayout(buttons);

    // The safe answer takes the focus when the dialog opens.
    setFocusProxy(m_no);

    connect(m_close, &QToolButton::clicked, this, &ConfirmDialog::closeDialog);
    connect(m_no, &QPushButton::clicked, this, &ConfirmDialog::closeDialog);
    connect(m_yes, &QPushButton::clicked, this, &ConfirmDialog::onYes);
}

ConfirmDialog* ConfirmDialog::find(Navigator::RouteId id, const QWidget* context)
{
    Navigator* nav = context ? Navigator::of(context) : navigatorKey();
    // The cast also gives null when the route holds some other kind of widget.
    return nav ? qobject_cast<ConfirmDialog*>(nav->content(id)) : nullptr;
}

void ConfirmDialog::setLoading(bool loading)
{
    m_yes->setLoading(loading);
}

bool ConfirmDialog::isLoading() const
{
    return m_yes->isLoading();
}

void ConfirmDialog::closeDialog()
{
    if (Navigator* nav = Navigator::of(this)) {
        // The id is 0 when the dialog was shown by code other than showConfirm; the navigator then
        // looks the route up by the widget itself.
        if (m_routeId != 0)
            nav->removeRoute(m_routeId);
        else
            nav->removeRouteOf(this);
    }
}

QString ConfirmDialog::title() const
{
    return m_title->text();
}

QString ConfirmDialog::text() const
{
    return m_text->text();
}

void ConfirmDialog::onYes()
{
    if (isLoading())
        return;
    // Comes before the action, so an action that finishes at once can stop the spinner again; the
    // other order would leave it turning.
    if (m_request.spinOnYes)
        setLoading(true);
    // The action may close and destroy this dialog, so the signal is sent only if the guarded
    // pointer is still set.
    QPointer<ConfirmDialog> self(this);
    if (m_action)
        m_action(*this);
    if (self)
        emit yesPressed();
}

Navigator::RouteId showConfirm(const QWidget* context, ConfirmRequest request,
                               ConfirmDialog::Action onYes)
{
    // Without a navigator nothing is created, `onYes` is dropped and the caller gets 0.
    Navigator* nav = Navigator::of(context);
    if (!nav)
        return 0;
    const bool dismissible = request.dismissible;
    auto* dialog = new ConfirmDialog(request, std::move(onYes));
    DialogOptions options;
    options.dismissible = dismissible;
    // routeId() is 0 until showDialog has returned.
    dialog->m_routeId = nav->showDialog(dialog, options);
    return dialog->m_routeId;
}

} // namespace ulvo
