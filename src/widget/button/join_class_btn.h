#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

#include <functional>

namespace ulvo {

// The status button of a live class on its card: the label says what a tap does for the
// viewer's role, the colours say the status. Only "NOT_CONDUCTED" is disabled; every other
// status, one the client does not know included, runs the card's action on a tap.
class JoinClassBtn : public QPushButton {
    Q_OBJECT
public:
    struct Colours {
        QColor background;
        QColor label;
    };

    JoinClassBtn(QString status, bool isTeacher, std::function<void()> onTap,
                 QWidget* parent = nullptr);

    // The label for a status and role; "" for a status the client does not know.
    static QString labelFor(const QString& status, bool isTeacher);
    static Colours coloursFor(const QString& status);
    static bool isEnabledFor(const QString& status);

    QString status() const { return m_status; }
    bool isTeacher() const { return m_isTeacher; }
    Colours colours() const { return coloursFor(m_status); }

private:
    QString m_status;
    bool m_isTeacher;
    std::function<void()> m_onTap;
};

} // namespace ulvo
