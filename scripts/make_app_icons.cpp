// Draws the application icon in the sizes desktops ask for, from the institute's logo. The build
// runs it (cmake/Install.cmake):
//   make_app_icons <logo.svg> <side>:<out.png> [<side>:<out.png> ...]
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    // Must be set before the application object, whose constructor picks the platform plugin.
    // Offscreen lets a build machine without a display draw the icons.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <logo.svg> <side>:<out.png> ...\n", argv[0]);
        return 2;
    }
    QSvgRenderer logo(QString::fromLocal8Bit(argv[1]));
    if (!logo.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // A logo that is not square is fitted inside the icon and not stretched; the rest stays
    // transparent.
    logo.setAspectRatioMode(Qt::KeepAspectRatio);
    for (int i = 2; i < argc; ++i) {
        const QString target = QString::fromLocal8Bit(argv[i]);
        // Splits at the first colon, so the path may hold more of them. Without a colon, left(-1)
        // returns the whole text and "48" alone would pass as a number, hence the separate colon
        // check below.
        const qsizetype colon = target.indexOf(u':');
        bool ok = false;
        const int side = target.left(colon).toInt(&ok);
        if (colon < 0 || !ok || side < 1 || side > 4096) {
            std::fprintf(stderr, "not <side>:<out.png>: %s\n", argv[i]);
            return 2;
        }
        const QString out = target.mid(colon + 1);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is saved.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            logo.render(&p, QRectF(0, 0, side, side));
        }
        QDir().mkpath(QFileInfo(out).absolutePath());
        if (!image.save(out, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
