#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/student/library/solo_class_details_redux.h"
#include "pages/student/library/widget/solo_all_lecture_widget.h"
#include "pages/student/library/widget/solo_detail_widget.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace ulvo {

class ListStateView;

// The solo class details page under a store of its own: the strip of the list it was opened
// with (SoloAlllectureWidget), a 16-pixel gap and the class's panel (SoloDetailWidget), in the
// content-and-panel row. It loads the class when first shown and again whenever the window's
// arrangement switches at 600 logical pixels; the panel follows every answer.
class SoloClassDetailsScreen : public StoreScreen<SoloDetailAppState> {
    Q_OBJECT
public:
    // The page of `card` under a new store; `fromLibrary` decides the strip's heading, `list`
    // is the strip.
    static QWidget* getScreen(const LectureCardModel& card, bool fromLibrary,
                              std::vector<LectureCardModel> list);
    // Into the nearest store of this page's state above the context.
    static bool dispatch(const QWidget* context, const Action& action);

    bool fromLibrary() const { return m_fromLibrary; }
    // The card and the list the page was opened with (empty outside its store).
    LectureCardModel card() const;
    std::vector<LectureCardModel> lectures() const;
    SoloAlllectureWidget* strip() const { return m_strip; }    // null until first shown
    SoloDetailWidget* detailPanel() const { return m_detail; } // null until first shown

protected:
    void attach(const std::shared_ptr<Store<SoloDetailAppState>>& store) override;

private:
    explicit SoloClassDetailsScreen(bool fromLibrary);
    // `again`: the same record once more (the arrangement switched).
    void load(bool again = false);
    void render(const SoloClassDetail& detail);

    bool m_fromLibrary;
    std::weak_ptr<Store<SoloDetailAppState>> m_store;
    QVBoxLayout* m_column;
    QPointer<SoloAlllectureWidget> m_strip;
    QPointer<SoloDetailWidget> m_detail;
    LoadGeneration m_loads;
    ListStateView* m_detailState = nullptr;
};

} // namespace ulvo
