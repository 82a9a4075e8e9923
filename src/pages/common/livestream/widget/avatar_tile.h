#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class QPainter;
class QRectF;

namespace ulvo {

// A participant's avatar: a light-grey square tile holding a blue square with a short white
// text (an initial, or "+2" for more participants). The caller gives the tile's side.
class AvatarTile : public QWidget {
    Q_OBJECT
public:
    AvatarTile(const QString& text, int side, QWidget* parent = nullptr);

    // What a tile shows for a name: its first character (a whole character, also one outside
    // the basic plane or made of several code points) in upper case, direction controls left
    // out; "?" for a name with nothing else.
    static QString initialOf(const QString& name);

    QString text() const { return m_text; }
    void setText(const QString& text);
    int side() const { return width(); }
    // The letter's size in logical pixels; 0 (the default) sizes it to half the blue square.
    void setLetterPixelSize(int pixelSize);
    int letterPixelSize() const { return m_letterPixelSize; }

    // Draws a tile into `tile` with `font`'s family; lists that paint their rows draw their
    // avatars with it, so they look the same as the widget.
    static void paintTile(QPainter& p, const QRectF& tile, const QString& text, int letterPixelSize,
                          QFont font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    int m_letterPixelSize = 0;
};

} // namespace ulvo
