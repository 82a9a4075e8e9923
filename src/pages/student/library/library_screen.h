#pragma once

#include "base/ui/base.h"
#include "pages/student/library/library_redux.h"

class QVBoxLayout;

namespace ulvo {

class LibrarySubject;

// The library page: the subject panel over the topic grid of the chosen subject, titled
// "Library (<subject>)", beside the upcoming-classes panel in a wide window. A subject card
// switches the page in place; a topic opens its solo class list under "Topic Based Recording"
// and its lecture list under any other subject.
class LibraryScreen : public StoreScreen<LibraryAppState> {
    Q_OBJECT
public:
    // The page on `subject` under a new store of its own.
    static QWidget* getScreen(const ULVOCardModel& subject);
    // Dispatches into the store of the page that holds `context`.
    static void dispatch(QWidget* context, const Action& action);

    LibrarySubject* subjectPanel() const { return m_subjects; }
    QWidget* topicGrid() const { return m_grid; }

protected:
    void attach(const std::shared_ptr<Store<LibraryAppState>>& store) override;

private:
    LibraryScreen();
    void render(const ULVOCardModel& subject);

    QVBoxLayout* m_content = nullptr;
    LibrarySubject* m_subjects = nullptr;
    QWidget* m_grid = nullptr;
};

} // namespace ulvo
