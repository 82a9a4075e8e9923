#include "pages/examportal/exam_portal_redux.h"

#include "base/text_form.h"
#include "utils/web_origin.h"

#include <QUrl>

namespace ulvo {

QString ExamPortalAppState::toString() const
{
    // The portal token is a credential: the text form names it without its value.
    return text::form("ExamPortalAppState",
                      {{"token", token.isEmpty() ? QString() : QStringLiteral("***")},
                       {"name", name},
                       {"contact", contact}});
}

void examPortalStateReducer(ExamPortalAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<examportal::UpdateToken>())
        state.token = a->value;
    else if (const auto* a = action.action_cast<examportal::UpdateName>())
        state.name = a->value;
    else if (const auto* a = action.action_cast<examportal::UpdateContact>())
        state.contact = a->value;
    else if (action.is<examportal::ResetExamPortal>())
        state = ExamPortalAppState{};
}

QString examPortalAddress(const ExamPortalAppState& state, const QString& baseUrl)
{
    // Every reserved character is encoded: "&", "#", "=" and "+" (a blank to some servers) in a
    // name would otherwise split or change the value.
    const auto component = [](const QString& value) {
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    return baseUrl + QStringLiteral("/?token=") + component(state.token) +
           QStringLiteral("&isDark=false&name=") + component(state.name) +
           QStringLiteral("&contact=") + component(state.contact);
}

QString examPortalRefusal(const QUrl& url, const QString& baseUrl, const QStringList& hosts)
{
    const WebOrigin portal = webOriginOf(QUrl(baseUrl, QUrl::StrictMode));
    const WebOrigin page = webOriginOf(url);
    if (!portal.host.isEmpty() && !page.host.isEmpty()) {
        if (page == portal)
            return {};
        // A portal that moves from http to https is still the portal.
        if (page ==
            WebOrigin{QStringLiteral("https"), portal.host, defaultPortOf(QStringLiteral("https"))})
            return {};
        if (onListedHost(page, portal, hosts))
            return {};
    }
    const QString host = page.host.isEmpty() ? QStringLiteral("(none)") : page.host;
    if (onKnownHost(page, portal, hosts))
        return QStringLiteral("Exam portal navigation refused: host %1 on port %2 over %3 is not"
                              " the portal")
            .arg(host, QString::number(page.port), page.scheme);
    return QStringLiteral("Exam portal navigation refused: host %1 is not the portal").arg(host);
}

} // namespace ulvo
