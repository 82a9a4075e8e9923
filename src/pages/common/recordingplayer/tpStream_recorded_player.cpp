/*
 * Shows either a text placeholder or a web view in a painted box. Each new address goes through
 * setPlaybackUrl, which checks it and swaps the two widgets when needed; setFailure only changes
 * the text and runs the same path again. Both widgets share one layout, and the one not in use is
 * deleted and its pointer cleared.
 */
#include "pages/common/recordingplayer/tpStream_recorded_player.h"

#include "pages/common/livestream/widget/preview_video.h"
#include "pages/common/recordingplayer/webview_macos.h"
#include "utils/playback_address.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// The same blue as the details panel's kPanelBlue, so the two boxes match side by side; change
// both together.
const QColor kPlayerBlue{0xE8, 0xF2, 0xF9};
constexpr qreal kRadius = 16;

} // namespace

TPStreamRecordedPlayer::TPStreamRecordedPlayer(QString playbackUrl, QWidget* parent)
    : TPStreamRecordedPlayer(std::move(playbackUrl), QStringLiteral("waiting..."),
                             QMargins(16, 16, 16, 0), parent)
{
}

TPStreamRecordedPlayer::TPStreamRecordedPlayer(QString playbackUrl, QString waitingText,
                                               QMargins inset, QWidget* parent)
    : QWidget(parent)
    , m_waitingText(std::move(waitingText))
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("TPStreamRecordedPlayer"));
    m_layout->setContentsMargins(inset);
    m_layout->setSpacing(0);
    // Must come last: it adds the placeholder or the web view to the layout and reads the waiting
    // text.
    setPlaybackUrl(std::move(playbackUrl));
}

void TPStreamRecordedPlayer::setPlaybackUrl(QString playbackUrl)
{
    m_playbackUrl = std::move(playbackUrl);
    // A page from any other host is not shown (it could pose as anything in our window): the
    // placeholder says why.
    QString refusal;
    if (!acceptPlaybackAddress(m_playbackUrl, m_refusedUrl, refusal)) {
        delete m_webView;
        m_webView = nullptr;
        if (!m_placeholder) {
            m_placeholder = new PreviewVideo(QString(), this);
            m_layout->addWidget(m_placeholder);
        }
        // The reason for a refused address comes first, then a failed load, then the plain waiting
        // text.
        m_placeholder->setText(!refusal.isEmpty()     ? refusal
                               : !m_failure.isEmpty() ? m_failure
                                                      : m_waitingText);
        return;
    }
    if (m_webView) {
        m_webView->update(m_playbackUrl, QString()); // same key: the page shown stays
        return;
    }
    // The placeholder goes before the view comes, and its pointer is cleared because setFailure
    // tests it to see whether text is showing.
    delete m_placeholder;
    m_placeholder = nullptr;
    m_webView = new WebviewMacOs(m_playbackUrl, QString(), this, &playbackRefusal);
    m_layout->addWidget(m_webView);
}

void TPStreamRecordedPlayer::setFailure(QString text)
{
    if (text == m_failure)
        return;
    m_failure = std::move(text);
    // Running the same address again only renews the text. While the web view shows, the failure
    // is just stored and does not interrupt playback; it appears if a placeholder is needed later.
    if (m_placeholder)
        setPlaybackUrl(m_playbackUrl);
}

void TPStreamRecordedPlayer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QPainterPath path;
    path.moveTo(r.left(), r.bottom() + 1);
    path.lineTo(r.left(), r.top() + kRadius);
    // Qt counts angles counter-clockwise from three o'clock, so -90 from 180 runs clockwise from
    // the left edge to the top. The other corner continues from 90 to 0. Each arc lies in a square
    // of 2 * 16 = 32.
    path.arcTo(QRectF(r.left(), r.top(), 2 * kRadius, 2 * kRadius), 180, -90);
    path.lineTo(r.right() + 1 - kRadius, r.top());
    path.arcTo(QRectF(r.right() + 1 - 2 * kRadius, r.top(), 2 * kRadius, 2 * kRadius), 90, -90);
    path.lineTo(r.right() + 1, r.bottom() + 1);
    path.closeSubpath();
    p.fillPath(path, kPlayerBlue);
}

} // namespace ulvo
