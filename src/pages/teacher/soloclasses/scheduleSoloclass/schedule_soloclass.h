#pragma once

#include "navigation/navigator.h"
#include "pages/teacher/soloclasses/scheduleSoloclass/schedule_soloclass_redux.h"
#include "widget/popups/class_schedule_form.h"

#include <QPointer>
#include <QString>

#include <vector>

namespace ulvo {

using ScheduleSoloclassStore = Store<ScheduleSoloclassAppState>;

// The dialog "Solo record" that creates a solo class room, under a local store of its own. It
// loads the next lecture number and the topic catalogue once, when it opens. The caller shows
// it as a dismissible dialog:
//
//   Navigator::of(this)->showDialog(ScheduleSoloClass::getScreen({}));
class ScheduleSoloClass : public ClassScheduleForm<ScheduleSoloclassAppState> {
    Q_OBJECT
public:
    // The empty form with the given earlier files, under a new store.
    static QWidget* getScreen(std::vector<LiveClassRoomFile> previousFiles);

    explicit ScheduleSoloClass(const ScheduleSoloclassAppState& initial, QWidget* parent = nullptr);

    void uploadFile();
    // "Start": checks the form and creates the room.
    void createSoloClass();
    // Pushes the room page of the new room in its frame over the top route of the navigator
    // (the dialog stays beneath it); nothing once that navigator is gone.
    static void navigateToSolo(const QPointer<Navigator>& navigator,
                               const QString& soloClassRoomId);

    Dropdown* topicField() const { return m_topic; }
    ProgressButton* startButton() const { return formButton(); }

protected:
    void attach(const std::shared_ptr<ScheduleSoloclassStore>& store) override;

private:
    void render(const ScheduleSoloclassAppState& state) override;

    RecList<ChapterTopicModel> m_shownTopics;
    Dropdown* m_topic = nullptr;
};

} // namespace ulvo
