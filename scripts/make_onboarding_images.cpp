// Draws the three onboarding illustrations into assets/images/ (our own flat drawings).
// Build and run from the project root:
//   g++ -std=c++20 -fPIC scripts/make_onboarding_images.cpp $(pkg-config --cflags --libs Qt6Gui) \
//       -o /tmp/make_onboarding_images && QT_QPA_PLATFORM=offscreen /tmp/make_onboarding_images
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

const QColor kBlue(0x3C, 0x8D, 0xBC);
const QColor kDeepBlue(0x2A, 0x6A, 0x8F);
const QColor kPale(0xE6, 0xF2, 0xF8);
const QColor kYellow(0xF5, 0xB0, 0x41);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kLine(0xC9, 0xD3, 0xDB);
const QColor kGreen(0x4C, 0xAF, 0x50);

// The drawings use fixed coordinates for a 600-pixel square, so changing this crops them or leaves
// a margin; it does not scale them.
constexpr int kSide = 600;

// Goes first in each picture, because later shapes paint over it. It leaves the painter with no
// pen and a blue brush, so callers set their own.
void backdrop(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kPale);
    p.drawEllipse(QPointF(300, 310), 250, 250);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(110, 130), 18, 18);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(500, 470), 12, 12);
}

void notes(QPainter& p)
{
    backdrop(p);
    // Two sheets behind the open notebook.
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    p.save();
    // Moving the origin to (300, 300) makes the sheet turn about its own centre, which is also the
    // centre of the upright page drawn next. A negative angle turns it anticlockwise.
    p.translate(300, 300);
    p.rotate(-8);
    p.drawRoundedRect(QRectF(-150, -190, 300, 380), 14, 14);
    p.restore();
    p.setBrush(kPaper);
    p.setPen(QPen(kLine, 3));
    p.drawRoundedRect(QRectF(150, 110, 300, 380), 14, 14);
    // Ruled lines and a heading bar.
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(185, 150, 160, 22), 11, 11);
    p.setPen(QPen(kLine, 6, Qt::SolidLine, Qt::RoundCap));
    // The lines lie 40 apart, from y = 215 to 415. Even ones end at x = 415 and odd ones at 360,
    // like uneven handwriting.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(185, 215 + i * 40), QPointF(i % 2 ? 360 : 415, 215 + i * 40));
    // A tick in a circle.
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(420, 440), 46, 46);
    // The green brush stays set, and drawPath also fills the open tick as if it were closed. That
    // fill is invisible only because it falls on the green disc; another brush here would show a
    // triangle.
    p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(398, 440);
    tick.lineTo(414, 458);
    tick.lineTo(444, 424);
    p.drawPath(tick);
    // A pencil.
    p.save();
    // The pencil is laid out along the x axis and then turned, so its parts need no slanted
    // coordinates. Its point at (-34, 0) ends near (126, 444), at the lower left. The restore
    // afterwards also brings back the pen and brush.
    p.translate(150, 420);
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawRect(QRectF(0, -14, 150, 28));
    p.setBrush(kDeepBlue);
    p.drawRect(QRectF(150, -14, 22, 28));
    p.setBrush(QColor(0xF3, 0xE0, 0xC0));
    QPainterPath tip;
    tip.moveTo(0, -14);
    tip.lineTo(-34, 0);
    tip.lineTo(0, 14);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
}

void anywhere(QPainter& p)
{
    backdrop(p);
    // A laptop.
    p.setPen(Qt::NoPen);
    p.setBrush(kDeepBlue);
    p.drawRoundedRect(QRectF(130, 200, 340, 220), 16, 16);
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(148, 218, 304, 184), 8, 8);
    p.setBrush(kBlue);
    QPainterPath base;
    base.moveTo(90, 430);
    base.lineTo(510, 430);
    base.lineTo(480, 462);
    base.lineTo(120, 462);
    base.closeSubpath();
    p.drawPath(base);
    // A globe on the screen.
    p.setBrush(kPale);
    p.setPen(QPen(kBlue, 6));
    p.drawEllipse(QPointF(300, 310), 70, 70);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(300, 310), 30, 70);
    p.drawLine(QPointF(230, 310), QPointF(370, 310));
    p.drawLine(QPointF(300, 240), QPointF(300, 380));
    // Two place pins around it.
    auto pin = [&p](QPointF at, const QColor& colour) {
        // The given position is the pin's sharp lower end. Two mirrored curves meet 90 above it
        // and the white hole sits 58 above it: for (180, 185) the top is at y = 95 and the hole at
        // y = 127.
        QPainterPath path;
        path.moveTo(at);
        path.cubicTo(at + QPointF(-40, -40), at + QPointF(-34, -90), at + QPointF(0, -90));
        path.cubicTo(at + QPointF(34, -90), at + QPointF(40, -40), at);
        // Set on each call, as the globe leaves a thick blue pen behind.
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
        p.setBrush(Qt::white);
        p.drawEllipse(at + QPointF(0, -58), 12, 12);
    };
    pin(QPointF(180, 185), kYellow);
    pin(QPointF(470, 170), kGreen);
}

void doubts(QPainter& p)
{
    backdrop(p);
    // A speech bubble with a question mark.
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(100, 150, 270, 190), 30, 30);
    QPainterPath tail;
    tail.moveTo(150, 330);
    tail.lineTo(130, 400);
    tail.lineTo(210, 335);
    tail.closeSubpath();
    // The tail overlaps the bubble's lower edge. Uniting the paths gives one outline; simply
    // adding one to the other would leave a hole at the overlap under the default odd-even fill.
    p.drawPath(bubble.united(tail));
    QFont font;
    // A pixel size keeps the glyph the same whatever resolution the image reports.
    font.setPixelSize(150);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(100, 150, 270, 190), Qt::AlignCenter, QStringLiteral("?"));
    // A light bulb: the answer.
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(420, 330), 80, 80);
    p.drawRect(QRectF(385, 380, 70, 50));
    p.setBrush(kDeepBlue);
    p.drawRoundedRect(QRectF(382, 432, 76, 22), 8, 8);
    p.drawRoundedRect(QRectF(392, 458, 56, 20), 8, 8);
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This runs
    // from 100 to 170 degrees, a highlight at the bulb's upper left.
    p.drawArc(QRectF(370, 280, 100, 100), 100 * 16, 70 * 16);
    // Rays.
    p.setPen(QPen(kYellow, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(420, 220), QPointF(420, 190));
    p.drawLine(QPointF(510, 260), QPointF(535, 240));
    p.drawLine(QPointF(530, 340), QPointF(560, 340));
}

bool draw(const char* path, const std::function<void(QPainter&)>& paint)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it has to be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    // The painter must let go of the image before it is saved.
    p.end();
    if (!image.save(QString::fromLatin1(path), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The first failure stops the later drawings. Saving does not create folders, so assets/images
    // must already exist below the working directory.
    const bool ok = draw("assets/images/Onboarding1.png", notes) &&
                    draw("assets/images/Onboarding2.png", anywhere) &&
                    draw("assets/images/Onboarding3.png", doubts);
    return ok ? 0 : 1;
}
