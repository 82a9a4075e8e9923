/*
 * Lays out a scrolling row of numbered tiles, or a line of text when there are none, and paints
 * each tile over a picture shared for the whole run. A new tile asks for that picture in its
 * constructor: it gets it at once if it is already held, else it waits while a single fetch runs.
 * The fetch then hands the picture to the waiting tiles that still exist. A tap goes from the tile
 * to the strip, which adds the tile's index for its callback. The shared picture has no lock and
 * relies on use from the GUI thread.
 */
#include "widget/card/recording_tile_strip.h"

#include "base/build_settings.h"
#include "base/logging.h"
#include "base/task.h"
#include "utils/fetch_document.h"
#include "widget/style/tinted_icon.h"
#include "widget/style/ulvo_style.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace ulvo {

namespace {

// A picture, not a document: anything larger is refused.
constexpr qsizetype kMaxPictureBytes = 4 * 1024 * 1024;
const QColor kPlainFill{0x9E, 0x9E, 0x9E};

// Every tile shows the same picture: it is fetched once per address and kept for the run.
struct PlaceholderPicture {
    // The address the other fields belong to; when the setting names another one, the whole record
    // is replaced.
    QString address;
    QImage image;
    // True from the start of a fetch to its end, so that further tiles join the waiting list
    // instead of fetching again.
    bool fetching = false;
    // Guarded pointers, as a tile may be deleted with its page before the picture arrives.
    std::vector<QPointer<RecordingTile>> waiting;
};

PlaceholderPicture& placeholder()
{
    static PlaceholderPicture picture;
    return picture;
}

// Made outside the coroutine that uses it: g++ 12 destroys a capturing lambda made within a
// co_await's expression twice, and this one holds a shared pointer.
std::function<bool(const QByteArray&)> collectPicture(std::shared_ptr<QByteArray> bytes)
{
    // The chunk is added before the check, so the buffer can pass the limit by one chunk before
    // false is returned. Exactly 4194304 bytes are still accepted.
    return [bytes = std::move(bytes)](const QByteArray& chunk) {
        bytes->append(chunk);
        return bytes->size() <= kMaxPictureBytes;
    };
}

// The address is taken by value: the caller returns while the fetch is suspended, and a reference
// to its local string would dangle.
QCoro::Task<> fetchPlaceholder(QString address)
{
    auto bytes = std::make_shared<QByteArray>();
    const std::function<bool(const QByteArray&)> collect = collectPicture(bytes);
    QImage image;
    // A failure is logged and leaves the image null, and the code below still runs; otherwise
    // `fetching` would stay true and no later tile could start a new fetch.
    try {
        co_await fetchDocument(address, collect);
        image = QImage::fromData(*bytes);
        if (image.isNull())
            qCWarning(lcUi).noquote() << "The recording placeholder is not a picture";
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << "The recording placeholder did not load:" << e.what();
    }
    // Looked up only after the wait, because the record may have been replaced for another address
    // in the meantime.
    PlaceholderPicture& picture = placeholder();
    if (picture.address != address)
        co_return; // the setting changed meanwhile
    picture.fetching = false;
    picture.image = image;
    // The list is emptied on failure too: those tiles keep the plain fill, and a tile created
    // later starts the next fetch.
    const auto waiting = std::move(picture.waiting);
    picture.waiting.clear();
    if (image.isNull())
        co_return; // the next strip tries again
    for (const QPointer<RecordingTile>& tile : waiting)
        if (tile)
            tile->setThumbnail(image);
}

void requestPlaceholder(RecordingTile* tile)
{
    const QString address = BuildSettings::current().recordingPlaceholderUrl;
    if (address.isEmpty())
        return; // a plain fill
    PlaceholderPicture& picture = placeholder();
    // Tiles still waiting for the former address are dropped with the old record and keep their
    // plain fill.
    if (picture.address != address)
        picture = PlaceholderPicture{address, {}, false, {}};
    if (!picture.image.isNull()) {
        tile->setThumbnail(picture.image);
        return;
    }
    // The tile is queued and the flag set before the fetch starts. A QCoro task runs at once up to
    // its first suspension, so a fetch that ended within the call would miss the tile, and a flag
    // set afterwards would stay true.
    picture.waiting.emplace_back(tile);
    if (!picture.fetching) {
        picture.fetching = true;
        fireAndForget(fetchPlaceholder(address));
    }
}

} // namespace

RecordingTile::RecordingTile(int number, QWidget* parent)
    : QAbstractButton(parent)
    , m_label(new QLabel(QStringLiteral("Recording-%1").arg(number), this))
{
    setObjectName(QStringLiteral("recordingTile"));
    setFixedWidth(kWidth);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(m_label->text());
    connect(this, &QAbstractButton::clicked, this, &RecordingTile::tapped);

    m_label->setTextFormat(Qt::PlainText);
    m_label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont font = m_label->font();
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    m_label->setFont(font);

    auto* play = new QLabel(this);
    play->setObjectName(QStringLiteral("recordingTilePlay"));
    play->setPixmap(style::tintedPixmap(QStringLiteral(":/icons/play_arrow.svg"), Qt::white, 24,
                                        devicePixelRatioF()));
    play->setFixedSize(24, 24);
    play->setStyleSheet(QStringLiteral("background: transparent;"));

    // The label 8 from the left and bottom edges, the play icon in the centre.
    auto* grid = new QVBoxLayout(this);
    grid->setContentsMargins(8, 0, 8, 8);
    grid->addStretch(1);
    grid->addWidget(play, 0, Qt::AlignCenter);
    grid->addStretch(1);
    grid->addWidget(m_label, 0, Qt::AlignLeft | Qt::AlignBottom);

    // May call setThumbnail before the constructor returns, when the picture is already held.
    requestPlaceholder(this);
}

QString RecordingTile::label() const
{
    return m_label->text();
}

void RecordingTile::setThumbnail(const QImage& image)
{
    // QImage shares its pixels between copies, so a long strip holds the picture's data once.
    m_thumbnail = image;
    update();
}

void RecordingTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect r = rect();
    if (m_thumbnail.isNull()) {
        p.fillRect(r, kPlainFill);
    } else {
        // Covers the tile: scaled to fill it, the overflow cut evenly.
        const QSize scaled = m_thumbnail.size().scaled(r.size(), Qt::KeepAspectRatioByExpanding);
        QRect target(QPoint(0, 0), scaled);
        target.moveCenter(r.center());
        p.setClipRect(r);
        p.drawImage(target, m_thumbnail);
        p.setClipping(false);
    }
    // Darkens from clear at the top to 60 % black at the bottom (153 of 255), behind the white
    // label.
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 153));
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(r), 8, 8);
    p.fillPath(rounded, shade);
    if (hasFocus()) {
        p.setPen(QPen(style::kFocusBlue, 2));
        p.setBrush(Qt::NoBrush);
        // A pen 2 wide is centred on its path, so the frame is drawn 1 further in; on the edge
        // itself its outer half would be cut off.
        p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 8, 8);
    }
}

RecordingTileStrip::RecordingTileStrip(int count, std::function<void(int index)> onTap,
                                       QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recordingTileStrip"));
    setFixedHeight(kHeight);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 16, 0);
    box->setSpacing(0);

    // With no recordings m_list and m_tiles stay null, which tileCount() and tile() allow for.
    if (count <= 0) {
        m_empty = new QLabel(QStringLiteral("No data available for this topic."), this);
        m_empty->setTextFormat(Qt::PlainText);
        QFont font = m_empty->font();
        font.setPixelSize(12);
        m_empty->setFont(font);
        box->addSpacing(16);
        box->addWidget(m_empty);
        box->addStretch(1);
        return;
    }

    m_list = new QScrollArea(this);
    m_list->setObjectName(QStringLiteral("recordingTileList"));
    m_list->setFrameShape(QFrame::NoFrame);
    // Lets the row take the viewport's height, so the tiles, fixed only in width, fit above the
    // scroll bar.
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(
        QStringLiteral("QScrollArea, #recordingTiles { background: transparent; }"));
    m_tiles = new QWidget;
    m_tiles->setObjectName(QStringLiteral("recordingTiles"));
    auto* row = new QHBoxLayout(m_tiles);
    // Each tile keeps a margin of 16 at its right, and tiles stand 10 apart.
    row->setContentsMargins(0, 0, 16, 0);
    // Tiles start 186 apart (160 + 26), so the third one begins at 372.
    row->setSpacing(16 + 10);
    for (int i = 0; i < count; ++i) {
        auto* tile = new RecordingTile(i + 1, m_tiles);
        // Each connection holds its own copy of the callback and index, as both locals are gone
        // when a tap comes.
        connect(tile, &RecordingTile::tapped, this, [onTap, i] {
            if (onTap)
                onTap(i);
        });
        row->addWidget(tile);
    }
    // Takes the spare width when the tiles do not fill the strip, so they stay together at the
    // left.
    row->addStretch(1);
    m_list->setWidget(m_tiles);
    box->addWidget(m_list);
}

int RecordingTileStrip::tileCount() const
{
    return m_tiles ? static_cast<int>(m_tiles->findChildren<RecordingTile*>().size()) : 0;
}

RecordingTile* RecordingTileStrip::tile(int index) const
{
    if (!m_tiles || index < 0 || index >= tileCount())
        return nullptr;
    // The row's layout holds the tiles first and in order, so a tile's index is also its layout
    // index. The stretch comes after them, and the range check keeps it out of reach; anything
    // added before the tiles would shift the result.
    return qobject_cast<RecordingTile*>(m_tiles->layout()->itemAt(index)->widget());
}

} // namespace ulvo
