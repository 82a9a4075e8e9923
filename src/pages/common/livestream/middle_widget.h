#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace ulvo {

// The "Polls" tab: the teacher's poll countdown while a poll runs (its correct answers known),
// the class leaderboard otherwise. A student's running poll stays empty: the leaderboard.
class MiddleWidget : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit MiddleWidget(QWidget* parent = nullptr);

    // The PollTimer (in its scrolling box) or the LiveLeaderboard shown.
    QWidget* content() const { return m_content; }
    bool showsPollTimer() const { return m_showsTimer; }

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    void render(bool pollRunning);

    QVBoxLayout* m_layout;
    QPointer<QWidget> m_content;
    bool m_showsTimer = false;
};

} // namespace ulvo
