#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "apiservices/models/login/login_response_model.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace ulvo {

// What a navigation entry does when pressed.
enum class DestinationKind {
    Page,       // its page in the frame, in place of the whole stack
    Suggestion, // the student's suggestion dialog over the current page
    Site,       // the institute's site, in the browser
};

// One place the navigation bars lead to: the wide window's top bar and the narrow window's
// bottom bar read the same table, each showing its own names.
struct Destination {
    QString label;     // the top bar's text, also its selection key
    QString narrowKey; // the bottom bar's key (never shown); empty: not in the bottom bar
    QString icon;      // the bottom bar's icon, a resource path
    DestinationKind kind = DestinationKind::Page;
    // Makes the page on the press (a fresh page and local store each time), for the user the
    // bar shows and the bar's course card; only for DestinationKind::Page.
    std::function<QWidget*(const LoginResponseModelResult& user, const ULVOCardModel& card)> page;
};

// The role's destinations, in the order the bars show them.
std::vector<Destination> destinations(bool teacher);

} // namespace ulvo
