#pragma once

#include "base/load_latest.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QStackedLayout;

namespace ulvo {

class CircularProgress;

// Stands in place of a list and shows how its load went: the turning indicator while the
// current request has no answer yet, one line when it failed, else the list itself (which says
// "No items" on its own when the answer was empty). A list that stays on show while it is asked
// for again (another page of it) has a small indicator over it until the answer. A view that
// follows no load shows the list. A list that failed without an answer from its server, and that
// can be asked for again, is once the backend answers again after an outage (BackendReach) or
// when the view is shown again.
class ListStateView : public QWidget {
    Q_OBJECT
public:
    static inline const QString kFailedText =
        QStringLiteral("Could not load. Check your connection.");
    // The line when the backend answered with something that could not be read.
    static inline const QString kUnreadableText =
        QStringLiteral("Could not read the institute's answer.");
    // The line for the latest failure of `loads`.
    static const QString& failureText(const LoadGeneration& loads)
    {
        return loads.answerUnreadable() ? kUnreadableText : kFailedText;
    }

    explicit ListStateView(QWidget* parent = nullptr);

    // Shows the state of `loads` from now on; the view stops following when either ends.
    // `askAgain` (optional) loads the list again after a failure.
    void follow(const LoadGeneration& loads, std::function<void()> askAgain = {});
    void setState(LoadState state);
    // While loading, the view stands at least this high (the list it replaces), so that the page
    // around it neither jumps nor loses its scroll position; the answer ends it.
    void keepHeightWhileLoading(int height);
    LoadState state() const { return m_state; }

    // The list shown once loaded; the view takes it over and deletes the one it held before.
    void setContent(QWidget* list);
    QWidget* content() const { return m_content; }

    CircularProgress* indicator() const { return m_indicator; }
    QLabel* failedLine() const { return m_failed; }
    // Over the list on show while it is asked for again; hidden otherwise.
    CircularProgress* busyIndicator() const { return m_busy; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showAwaiting(bool awaiting);
    void askAgainAfterAFailure();

    QStackedLayout* m_stack;
    QWidget* m_contentPage;
    CircularProgress* m_indicator;
    QLabel* m_failed;
    QPointer<QWidget> m_content;
    CircularProgress* m_busy;
    QMetaObject::Connection m_following;
    QMetaObject::Connection m_followingAwaits;
    std::function<void()> m_askAgain;
    QPointer<const LoadGeneration> m_loads;
    LoadState m_state = LoadState::Loaded;
    bool m_shownBefore = false;
};

} // namespace ulvo
