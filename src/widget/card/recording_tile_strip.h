#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;

namespace ulvo {

// One recording tile, 160 logical pixels wide: the placeholder picture (the build setting
// recordingPlaceholderUrl; a plain fill without it or until it has loaded), "Recording-<n>",
// a darkening gradient and a play icon. A tap, or Space while it has the focus, emits `tapped`.
// A Tab stop named by its label, framed in blue while focused.
class RecordingTile : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kWidth = 160;

    RecordingTile(int number, QWidget* parent = nullptr);

    QString label() const;
    bool hasThumbnail() const { return !m_thumbnail.isNull(); }
    void setThumbnail(const QImage& image);

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_label;
    QImage m_thumbnail;
};

// A strip of recording tiles, 100 logical pixels high with a margin of 16 at the right: one
// tile per recording in list order, numbered from 1, in a horizontal list with a visible scroll
// bar; "No data available for this topic." when there are none. `onTap` gets the tile's index.
class RecordingTileStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 100;

    RecordingTileStrip(int count, std::function<void(int index)> onTap, QWidget* parent = nullptr);

    int tileCount() const;
    RecordingTile* tile(int index) const;
    QLabel* emptyText() const { return m_empty; } // null unless the list is empty
    QScrollArea* list() const { return m_list; }  // null for an empty list

private:
    QLabel* m_empty = nullptr;
    QScrollArea* m_list = nullptr;
    QWidget* m_tiles = nullptr;
};

} // namespace ulvo
