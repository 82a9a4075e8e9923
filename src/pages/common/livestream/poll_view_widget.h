#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QPointer>

class QVBoxLayout;

namespace ulvo {

class LiveQuestionAnswer;

// The student's answer card over the class video, while the root store holds a question from
// the server; empty (no size) otherwise. The video view places it 10 logical pixels from the
// video's right and bottom edges, above the video.
class PollViewWidget : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit PollViewWidget(QWidget* parent = nullptr);

    // The card on show, null while there is none.
    LiveQuestionAnswer* card() const { return m_card; }

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    void render(const PollDataPtr& question, const IncreasePollTimePtr& extension);
    void removeCard();

    QVBoxLayout* m_layout;
    QPointer<LiveQuestionAnswer> m_card;
};

} // namespace ulvo
