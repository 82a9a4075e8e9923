#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/student/library/library_soloclass_redux.h"

namespace ulvo {

class LibraryLectureWidget;

// A topic's solo class page: the topic's solo classes in the searchable grid "Topic (<name>)",
// beside the upcoming-classes panel in a wide window. It loads when first shown and again each
// time the window crosses 600 pixels; a solo class opens its details page from the library.
class LibrarySoloclassScreen : public StoreScreen<LibrarySoloClassReduxAppState> {
    Q_OBJECT
public:
    // The page of the topic card (its `id` and `name`) under a new store of its own.
    static QWidget* getScreen(const ULVOCardModel& topic);
    // Dispatches into the store of the page that holds `context`.
    static void dispatch(QWidget* context, const Action& action);

    LibraryLectureWidget* lectureList() const { return m_list; }

protected:
    void attach(const std::shared_ptr<Store<LibrarySoloClassReduxAppState>>& store) override;

private:
    LibrarySoloclassScreen();
    void onWindowWidth();

    LibraryLectureWidget* m_list = nullptr;
    LoadGeneration m_loads;
    bool m_wide = false;
};

} // namespace ulvo
