#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace ulvo {

class PreviewVideo;
class WebviewMacOs;

// The player box of the recording pages: light blue, top corners rounded, an inset of 16 at the
// left, top and right. "waiting..." while there is no playback address or it is not on a
// playback host (utils/playback_address.h), else the web view of that address. The view is made
// when the address turns non-empty, deleted when it empties, and kept (loading nothing new) while
// it changes: a new address shows after "waiting..." or on a new page.
class TPStreamRecordedPlayer : public QWidget {
    Q_OBJECT
public:
    explicit TPStreamRecordedPlayer(QString playbackUrl, QWidget* parent = nullptr);
    // The same box with its own waiting text and inset (the solo class room's player).
    TPStreamRecordedPlayer(QString playbackUrl, QString waitingText, QMargins inset,
                           QWidget* parent = nullptr);

    // The page was built again with this address.
    void setPlaybackUrl(QString playbackUrl);
    const QString& playbackUrl() const { return m_playbackUrl; }
    // Said in place of the waiting text while there is no address: the load that would give
    // one failed. Empty: waiting again.
    void setFailure(QString text);

    PreviewVideo* placeholder() const { return m_placeholder; } // null while the view shows
    WebviewMacOs* webView() const { return m_webView; }         // null while waiting

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_waitingText;
    QString m_failure;
    QString m_playbackUrl;
    QString m_refusedUrl; // the last address refused, said once on the console
    QVBoxLayout* m_layout;
    PreviewVideo* m_placeholder = nullptr; // exactly one of the two stands
    WebviewMacOs* m_webView = nullptr;
};

} // namespace ulvo
