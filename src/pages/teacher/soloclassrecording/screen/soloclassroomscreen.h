#pragma once

#include <QString>
#include <QWidget>

class QBoxLayout;
class QPushButton;
class QScrollArea;

namespace ulvo {

class SoloclassDescription;
class SoloclassLiveRecording;

// The page of a solo class room, for the teacher streaming into it: the room's details and
// credentials at the left (flex 1), its player over the bar with "End" at the right (flex 4).
// In a narrow window the details stand above the player, across the page, which scrolls: a
// fifth of it would not show the credentials. "End" asks before the room's recording is stopped.
// There a vertical wheel over the player scrolls the page: the web engine would keep it.
class Soloclassroomscreen : public QWidget {
    Q_OBJECT
public:
    explicit Soloclassroomscreen(QString soloClassRoomId, QWidget* parent = nullptr);

    const QString& soloClassRoomId() const { return m_roomId; }
    SoloclassDescription* description() const { return m_description; }
    SoloclassLiveRecording* liveRecording() const { return m_recording; }
    QPushButton* endButton() const { return m_end; }
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    // Watches `widget` and what it holds for wheels over the player.
    void watchWheels(QWidget* widget);

    QString m_roomId;
    QScrollArea* m_scroll;
    QBoxLayout* m_row;
    SoloclassDescription* m_description;
    SoloclassLiveRecording* m_recording;
    QPushButton* m_end;
};

} // namespace ulvo
