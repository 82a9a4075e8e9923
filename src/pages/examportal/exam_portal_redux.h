#pragma once

#include "base/action.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace ulvo {

// What the exam portal page needs to open the portal for the signed-in user.
struct ExamPortalAppState {
    QString token;
    QString name;
    QString contact;

    bool operator==(const ExamPortalAppState&) const = default;
    QString toString() const;
};

namespace examportal {
struct UpdateToken {
    QString value;
};
struct UpdateName {
    QString value;
};
struct UpdateContact {
    QString value;
};
// Empties the slice: the session that the values belong to has ended.
struct ResetExamPortal {};
} // namespace examportal

void examPortalStateReducer(ExamPortalAppState& state, const Action& action);

// The portal's address for the slice: the base address, then the queries token, isDark,
// name and contact in this order, each value percent-encoded as one query component.
QString examPortalAddress(const ExamPortalAppState& state, const QString& baseUrl);

// Why the portal's page may not take the window to `url` (a line naming its host, never the
// query), or empty when it may: the portal's own origin (the scheme, host and port of
// `baseUrl`), its host over https on https's own port, and the hosts of `hosts` ("host", or
// "host:port" for another port than the scheme's own) over https, or http too when the portal
// itself is http.
QString examPortalRefusal(const QUrl& url, const QString& baseUrl, const QStringList& hosts);

} // namespace ulvo
