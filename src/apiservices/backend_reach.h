#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QUrl;

namespace ulvo {

// Whether the backend's hosts can be reached, as the requests of the UI thread find them: a host
// is lost when a request to it gets no answer at all (refused, unreachable, silent), and back with
// the next answer from it, whatever its status. Lists that failed meanwhile load again then.
class BackendReach : public QObject {
    Q_OBJECT
public:
    static BackendReach& instance();

    bool lost(const QUrl& url) const;
    // What a request of the UI thread to `url` found; others are not counted.
    void noAnswer(const QUrl& url);
    void answered(const QUrl& url);

signals:
    // A lost host answers again.
    void back();

private:
    QSet<QString> m_lost; // origins
};

} // namespace ulvo
