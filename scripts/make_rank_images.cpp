// Draws the ten leaderboard rank pictures into assets/images/leaderboardranks/ (our own flat
// medals: gold, silver and bronze for the first three, blue for the rest, each with its number).
// Build and run from the project root:
//   g++ -std=c++20 -fPIC scripts/make_rank_images.cpp $(pkg-config --cflags --libs Qt6Gui) \
//       -o /tmp/make_rank_images && QT_QPA_PLATFORM=offscreen /tmp/make_rank_images
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// Shown at 20 logical pixels: three times that keeps them sharp on dense screens.
constexpr int kSide = 60;

struct Medal {
    const char* file;
    QColor face;
    QColor rim;
};

const Medal kMedals[] = {
    {"first", QColor(0xF5, 0xB7, 0x00), QColor(0xC7, 0x8A, 0x00)},
    {"second", QColor(0xC0, 0xC6, 0xCC), QColor(0x8E, 0x96, 0x9E)},
    {"third", QColor(0xD8, 0x8B, 0x4A), QColor(0xA5, 0x62, 0x2B)},
    {"fourth", QColor(0x3C, 0x8D, 0xBC), QColor(0x2A, 0x6A, 0x8F)},
    {"fifth", QColor(0x3C, 0x8D, 0xBC), QColor(0x2A, 0x6A, 0x8F)},
    {"sixth", QColor(0x3C, 0x8D, 0xBC), QColor(0x2A, 0x6A, 0x8F)},
    {"seventh", QColor(0x3C, 0x8D, 0xBC), QColor(0x2A, 0x6A, 0x8F)},
    {"eighth", QColor(0x3C, 0x8D, 0xBC), QColor(0x2A, 0x6A, 0x8F)},
    {"ninth", QColor(0x3C, 0x8D, 0xBC), QColor(0x2A, 0x6A, 0x8F)},
    {"tenth", QColor(0x3C, 0x8D, 0xBC), QColor(0x2A, 0x6A, 0x8F)},
};

QImage draw(const Medal& medal, int rank)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Two ribbon tails behind the medal.
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    QPainterPath left;
    left.moveTo(16, 2);
    left.lineTo(28, 2);
    left.lineTo(24, 26);
    left.lineTo(12, 22);
    left.closeSubpath();
    p.drawPath(left);
    p.setBrush(QColor(0x1E, 0x88, 0xE5));
    QPainterPath right;
    right.moveTo(32, 2);
    right.lineTo(44, 2);
    right.lineTo(48, 22);
    right.lineTo(36, 26);
    right.closeSubpath();
    p.drawPath(right);

    // The medal: rim, face and the rank's number.
    const QPointF centre(30, 37);
    p.setBrush(medal.rim);
    p.drawEllipse(centre, 21, 21);
    p.setBrush(medal.face);
    p.drawEllipse(centre, 17, 17);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(rank < 10 ? 22 : 17);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(centre.x() - 17, centre.y() - 17, 34, 34), Qt::AlignCenter,
               QString::number(rank));
    p.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = QStringLiteral("assets/images/leaderboardranks");
    QDir().mkpath(folder);
    int rank = 1;
    for (const Medal& medal : kMedals) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(medal.file) + ".png";
        if (!draw(medal, rank).save(path, "PNG", 0)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
        ++rank;
    }
    return 0;
}
