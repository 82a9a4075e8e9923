#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

namespace ulvo {

class SoloclassDescription;
class SoloclassLiveRecording;

// The page of a solo class room, for the teacher streaming into it: the room's details and
// credentials at the left (flex 1), its player over the bar with "End" at the right (flex 4).
// "End" asks before the room's recording is stopped.
class Soloclassroomscreen : public QWidget {
    Q_OBJECT
public:
    explicit Soloclassroomscreen(QString soloClassRoomId, QWidget* parent = nullptr);

    const QString& soloClassRoomId() const { return m_roomId; }
    SoloclassDescription* description() const { return m_description; }
    SoloclassLiveRecording* liveRecording() const { return m_recording; }
    QPushButton* endButton() const { return m_end; }

private:
    QString m_roomId;
    SoloclassDescription* m_description;
    SoloclassLiveRecording* m_recording;
    QPushButton* m_end;
};

} // namespace ulvo
