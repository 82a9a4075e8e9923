// The start-up benchmark's anchors: a bare Qt Widgets window of the client's size with nothing
// in it; with --share-gl-contexts it also asks, as the client does, for shared OpenGL contexts,
// which makes Qt create the global context (and load the GL driver) at start.
#include <QApplication>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--share-gl-contexts") == 0)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
