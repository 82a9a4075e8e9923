/*
 * Keeps a set of origins that gave no answer, which UI-thread reports fill and empty and lost()
 * looks up.
 */
#include "apiservices/backend_reach.h"

#include <QCoreApplication>
#include <QThread>
#include <QUrl>

namespace ulvo {

namespace {

bool onTheUiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Scheme, host and port remain, so two paths on one host share an entry while another port gets
// its own.
QString originOf(const QUrl& url)
{
    return url
        .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                  QUrl::RemoveUserInfo)
        .toString();
}

} // namespace

BackendReach& BackendReach::instance()
{
    static BackendReach reach;
    return reach;
}

bool BackendReach::lost(const QUrl& url) const
{
    return m_lost.contains(originOf(url));
}

void BackendReach::noAnswer(const QUrl& url)
{
    if (onTheUiThread())
        m_lost.insert(originOf(url));
}

void BackendReach::answered(const QUrl& url)
{
    // remove() is false for an origin that was not in the set, so back() goes out once per
    // recovery and not with every answer.
    if (!onTheUiThread() || !m_lost.remove(originOf(url)))
        return;
    emit back();
}

} // namespace ulvo
