#include "widget/popups/undismissable_dialog.h"

#include "widget/popups/dialog_parts.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ulvo {

UndismissableDialog::UndismissableDialog(const QString& title, QSize bodySize, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UndismissableDialog"));
    dialog::makeSurface(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 26, 28, 26);
    column->setSpacing(16);
    m_title = dialog::title(title, this);
    column->addWidget(m_title);

    QWidget* box = dialog::sizedBox(bodySize, this);
    box->setObjectName(QStringLiteral("body"));
    m_body = new QVBoxLayout(box);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(8);
    m_body->addStretch(1); // the texts stand at the top of the box
    column->addWidget(box);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    m_ok = dialog::actionButton(QStringLiteral("Ok"), this);
    actions->addWidget(m_ok);
    column->addLayout(actions);
    setFocusProxy(m_ok);

    connect(m_ok, &QPushButton::clicked, this, &UndismissableDialog::okPressed);
}

Navigator::RouteId showUndismissable(const QWidget* context, UndismissableDialog* dialog)
{
    Navigator* nav = Navigator::of(context);
    if (!nav) {
        delete dialog;
        return 0;
    }
    DialogOptions options;
    options.dismissible = false;
    return nav->showDialog(dialog, options);
}

QString UndismissableDialog::title() const
{
    return m_title->text();
}

QLabel* UndismissableDialog::addParagraph(const QString& text, const QColor& colour, bool medium)
{
    auto* label = new QLabel(text, m_body->parentWidget());
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: %1; color: %2;")
                             .arg(medium ? 500 : 400)
                             .arg(style::cssColor(colour)));
    m_body->insertWidget(m_body->count() - 1, label);
    return label;
}

} // namespace ulvo
