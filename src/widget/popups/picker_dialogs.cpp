#include "widget/popups/picker_dialogs.h"

#include "widget/popups/dialog_parts.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace ulvo {

PickerDialog::PickerDialog(QWidget* picker, std::function<void()> onOk, QWidget* parent)
    : QWidget(parent)
    , m_cancel(dialog::actionButton(QStringLiteral("Cancel"), this))
    , m_ok(dialog::actionButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("PickerDialog"));
    dialog::makeSurface(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(16);
    picker->setParent(this);
    column->addWidget(picker);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);
    setFocusProxy(picker);

    connect(m_cancel, &QPushButton::clicked, this, &PickerDialog::closeDialog);
    connect(m_ok, &QPushButton::clicked, this, [this, onOk = std::move(onOk)] {
        QPointer<PickerDialog> self(this);
        if (onOk)
            onOk();
        if (self)
            closeDialog();
    });
}

void PickerDialog::closeDialog()
{
    if (Navigator* nav = Navigator::of(this)) {
        if (m_routeId != 0)
            nav->removeRoute(m_routeId);
        else
            nav->removeRouteOf(this);
    }
}

DatePickerDialog::DatePickerDialog(QDate initial, QDate first, QDate last,
                                   std::function<void(QDate)> onPicked, QWidget* parent)
    : DatePickerDialog(new QCalendarWidget, std::move(onPicked), parent)
{
    m_calendar->setDateRange(first, last);
    m_calendar->setSelectedDate(initial);
    m_calendar->setGridVisible(true);
}

DatePickerDialog::DatePickerDialog(QCalendarWidget* calendar, std::function<void(QDate)> onPicked,
                                   QWidget* parent)
    : PickerDialog(
          calendar,
          [calendar, onPicked = std::move(onPicked)] {
              if (onPicked)
                  onPicked(calendar->selectedDate());
          },
          parent)
    , m_calendar(calendar)
{
}

TimePickerDialog::TimePickerDialog(QTime initial, std::function<void(QTime)> onPicked,
                                   QWidget* parent)
    : TimePickerDialog(new QTimeEdit, std::move(onPicked), parent)
{
    m_edit->setDisplayFormat(QStringLiteral("HH:mm"));
    m_edit->setTime(initial);
}

TimePickerDialog::TimePickerDialog(QTimeEdit* edit, std::function<void(QTime)> onPicked,
                                   QWidget* parent)
    : PickerDialog(
          edit,
          [edit, onPicked = std::move(onPicked)] {
              if (onPicked)
                  onPicked(edit->time());
          },
          parent)
    , m_edit(edit)
{
}

Navigator::RouteId showPicker(const QWidget* context, PickerDialog* dialog)
{
    Navigator* nav = Navigator::of(context);
    if (!nav) {
        delete dialog;
        return 0;
    }
    dialog->m_routeId = nav->showDialog(dialog);
    return dialog->m_routeId;
}

} // namespace ulvo
