#pragma once

#include "navigation/navigator.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace ulvo {

class ProgressButton;

// What a yes-or-no question shows and how it may be closed.
struct ConfirmRequest {
    QString title{}; // may be empty (a title row with the close icon only)
    QString text{};  // the question, shown as plain text
    QString noLabel = QStringLiteral("No");
    QString yesLabel = QStringLiteral("Yes");
    // A tap outside and Escape close it too. "No" and the close icon always do.
    bool dismissible = true;
    // "Yes" turns into its spinner as soon as it is pressed (and ignores presses meanwhile);
    // false leaves the spinner to the caller (setLoading).
    bool spinOnYes = true;
};

// The one confirmation dialog: a white dialog with the title and a close icon in its title row,
// the question in a box 400 by 50, and two blue buttons 100 wide at the right, "No" (closes)
// and "Yes" (acts; a ProgressButton). Opened with showConfirm.
class ConfirmDialog : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void(ConfirmDialog& dialog)>;

    explicit ConfirmDialog(const ConfirmRequest& request, Action onYes = {},
                           QWidget* parent = nullptr);

    // The confirmation shown under that route id (of the context's navigator, else the
    // application's), null when it is gone: a thunk after its await stops the spinner with it.
    static ConfirmDialog* find(Navigator::RouteId id, const QWidget* context = nullptr);

    Navigator::RouteId routeId() const { return m_routeId; }
    // "Yes" shows its spinner and ignores presses while loading.
    void setLoading(bool loading);
    bool isLoading() const;
    // Removes the dialog's own route (never another one).
    void closeDialog();

    QString title() const;
    QString text() const;
    QToolButton* closeButton() const { return m_close; }
    QPushButton* noButton() const { return m_no; }
    ProgressButton* yesButton() const { return m_yes; }

signals:
    // A press of "Yes" that was not ignored, after the action ran.
    void yesPressed();

private:
    friend Navigator::RouteId showConfirm(const QWidget*, ConfirmRequest, ConfirmDialog::Action);
    void onYes();

    ConfirmRequest m_request;
    Action m_action;
    Navigator::RouteId m_routeId = 0;
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    QToolButton* m_close = nullptr;
    QPushButton* m_no = nullptr;
    ProgressButton* m_yes = nullptr;
};

// Opens the question above the context's page (its navigator, else the application's) and
// returns the dialog's route id. `onYes` runs for each press of "Yes" that is not ignored; it
// closes the dialog (dialog.closeDialog(), or Navigator::removeRoute with the id) when done, or
// stops the spinner (dialog.setLoading(false)) to let the user try again. No margin to the
// window's edges at 600 logical pixels and less, the standard inset otherwise.
//
//   showConfirm(this, {.title = "Kick Student", .text = "Are you sure ...?"},
//               [](ConfirmDialog& d) { kickStudent(); d.closeDialog(); });
Navigator::RouteId showConfirm(const QWidget* context, ConfirmRequest request,
                               ConfirmDialog::Action onYes);

} // namespace ulvo
