#pragma once

#include "navigation/navigator.h"

#include <QDate>
#include <QTime>
#include <QWidget>

#include <functional>

class QCalendarWidget;
class QPushButton;
class QTimeEdit;

namespace ulvo {

// The shell of a picker: the picker above "Cancel" and "OK". "OK" hands the pick over and
// closes the picker's own route; "Cancel", a tap outside and Escape close it without a pick.
class PickerDialog : public QWidget {
    Q_OBJECT
public:
    Navigator::RouteId routeId() const { return m_routeId; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    void closeDialog();

protected:
    PickerDialog(QWidget* picker, std::function<void()> onOk, QWidget* parent);

private:
    friend Navigator::RouteId showPicker(const QWidget* context, PickerDialog* dialog);

    Navigator::RouteId m_routeId = 0;
    QPushButton* m_cancel;
    QPushButton* m_ok;
};

// A month calendar from `first` to `last`, opened on `initial`.
class DatePickerDialog : public PickerDialog {
    Q_OBJECT
public:
    DatePickerDialog(QDate initial, QDate first, QDate last, std::function<void(QDate)> onPicked,
                     QWidget* parent = nullptr);
    QCalendarWidget* calendar() const { return m_calendar; }

private:
    DatePickerDialog(QCalendarWidget* calendar, std::function<void(QDate)> onPicked,
                     QWidget* parent);
    QCalendarWidget* m_calendar;
};

// An hour and a minute, 24-hour "HH:mm", opened on `initial`.
class TimePickerDialog : public PickerDialog {
    Q_OBJECT
public:
    TimePickerDialog(QTime initial, std::function<void(QTime)> onPicked, QWidget* parent = nullptr);
    QTimeEdit* timeEdit() const { return m_edit; }

private:
    TimePickerDialog(QTimeEdit* edit, std::function<void(QTime)> onPicked, QWidget* parent);
    QTimeEdit* m_edit;
};

// Opens the picker above the context's page, as a dismissible dialog; returns its route id.
Navigator::RouteId showPicker(const QWidget* context, PickerDialog* dialog);

} // namespace ulvo
