#include "support/replies_read.h"

#include "apiservices/network_service.h"
#include "support/wait.h"
#include "support/window_fixture.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace ulvo::test {

RepliesRead::RepliesRead()
    : m_read(std::make_shared<std::map<std::string, std::size_t>>())
{
    // The client handles a reply within the emission of its finished signal, as the manager's
    // does: both have run when the event loop comes back to the test.
    m_connection =
        QObject::connect(sharedHttpClient().get(), &QNetworkAccessManager::finished,
                         [read = m_read](QNetworkReply* reply) {
                             ++(*read)[reply->url().path(QUrl::FullyEncoded).toStdString()];
                         });
}

RepliesRead::~RepliesRead()
{
    QObject::disconnect(m_connection);
}

std::size_t RepliesRead::of(const std::string& path) const
{
    const auto found = m_read->find(path);
    return found == m_read->end() ? 0 : found->second;
}

bool RepliesRead::waitFor(const std::string& path, std::size_t count) const
{
    if (!waitUntil([&] { return of(path) >= count; }))
        return false;
    settleEvents();
    return true;
}

} // namespace ulvo::test
