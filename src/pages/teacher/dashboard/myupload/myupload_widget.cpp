/*
 * Connects the uploads card to its own store. getScreen makes the card together with a store that
 * starts with an empty list, and attach subscribes to that list and starts the first load. Each
 * load goes out through getAssignment, and its rows come back through the store and are turned
 * into cards by the subscription. The same method serves the retry after a failure and the reload
 * after a created assignment.
 */
#include "pages/teacher/dashboard/myupload/myupload_widget.h"

#include "navigation/navigator.h"
#include "pages/teacher/dashboard/ui/dashboard_thunks.h"
#include "pages/teacher/uploads/mainpage/myuploads.h"
#include "widget/card/latest_assignment_card.h"
#include "widget/popups/assignmentPopup/add_assignment.h"

#include <QPointer>
#include <QPushButton>

namespace ulvo {

QWidget* MyUpload::getScreen()
{
    return getBaseScreen<MyUploadWidgetAppState>(myUploadWidgetReducer, MyUploadWidgetAppState{},
                                                 new MyUpload);
}

bool MyUpload::dispatch(const QWidget* context, const Action& action)
{
    return baseDispatch<MyUploadWidgetAppState>(context, action);
}

MyUpload::MyUpload()
    : StoreScreen(Look{.heading = QStringLiteral("My Uploads"),
                       .buttonText = QStringLiteral("+ Add Assignment"),
                       .buttonRole = "highlightTextButton"})
{
    setObjectName(QStringLiteral("MyUpload"));
    followLoads(m_loads, [this] { getAssignment(); });
    connect(headerButton(), &QPushButton::clicked, this, [this] { openAddAssignment(); });
}

void MyUpload::attach(const std::shared_ptr<Store<MyUploadWidgetAppState>>& store)
{
    // The subscription is made before the load is sent, so an answer finds a listener. The
    // selector narrows the state to the list, and the callback builds a full new set of cards, as
    // showRows deletes the previous ones.
    connectStore(
        store, this, [](const MyUploadWidgetAppState& s) -> const auto& { return s.myUploadData; },
        [this](const std::vector<LatestAssignmentCardModel>& rows) {
            std::vector<QWidget*> cards;
            for (const auto& row : rows)
                cards.push_back(new LatestAssignmentCard(row, this, openUploads));
            showRows(std::move(cards));
        });
    getAssignment();
}

void MyUpload::getAssignment()
{
    // The same list again (after a created assignment): the rows shown stay until the answer.
    dispatch(this, getLatestAssigmentapi(this, m_loads.reload(this)));
}

void MyUpload::openAddAssignment()
{
    // Without a navigator above the card there is nowhere to show the dialog, and the press does
    // nothing.
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    // The form is shown by the navigator and may still be open when this card is gone; the guarded
    // pointer then turns the reload into nothing.
    QPointer<MyUpload> self(this);
    nav->showDialog(AddAssignment::getScreen(0, false, QString(), QString(), QString(), {},
                                             &MyUpload::temporyFunction, [self] {
                                                 if (self)
                                                     self->getAssignment();
                                             }));
}

} // namespace ulvo
