#pragma once

#include "widget/popups/confirm_dialog.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QToolButton;

namespace ulvo {

// The three-dot menu at the end of a row of the teacher's participant list. Its one entry,
// "Kick from class", asks for confirmation and then has the server remove the student; on a
// teacher's row the entry is grey and does nothing.
class KickPeerWidget : public QWidget {
    Q_OBJECT
public:
    KickPeerWidget(QString id, QString socketId, bool isTeacher, QWidget* parent = nullptr);

    // Tells the server to remove this participant (nothing without a connection).
    void kickStudent();
    // Opens the menu under the dots (never a nested loop).
    void openMenu();

    QString id() const { return m_id; }
    QString socketId() const { return m_socketId; }
    bool isTeacher() const { return m_isTeacher; }
    QToolButton* button() const { return m_button; }
    QMenu* menu() const { return m_menu; } // null until first opened
    QWidget* menuEntry() const { return m_entry; }
    QLabel* entryText() const { return m_entryText; }

private:
    void onEntryTapped();

    QString m_id;
    QString m_socketId;
    bool m_isTeacher;
    QToolButton* m_button;
    QMenu* m_menu = nullptr;
    QWidget* m_entry = nullptr;
    QLabel* m_entryText = nullptr;
};

// "Kick Student": asks whether to remove the student; "Yes" runs the action and closes it.
class KickPeerPopup : public ConfirmDialog {
    Q_OBJECT
public:
    explicit KickPeerPopup(std::function<void()> action, QWidget* parent = nullptr);

    // Opens it over the class; its route id.
    static int open(QWidget* context, std::function<void()> action);
};

} // namespace ulvo
