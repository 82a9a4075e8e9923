// The start-up benchmark's anchors: a bare Qt Widgets window of the client's size with nothing
// in it; with --share-gl-contexts it also asks, as the client does, for shared OpenGL contexts,
// which makes Qt create the global context (and load the GL driver) at start; with
// --compose-with-opengl as well, it holds a hidden OpenGL widget, as the client's window does on
// X and Wayland so that its first web view does not make it anew: the window then composes its
// frames with OpenGL from the first.
#include <QApplication>
#include <QOpenGLWidget>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    const bool composed = argc > 1 && std::strcmp(argv[1], "--compose-with-opengl") == 0;
    if (composed || (argc > 1 && std::strcmp(argv[1], "--share-gl-contexts") == 0))
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(1280, 800);
    if (composed)
        (new QOpenGLWidget(&window))->hide();
    window.show();
    return QApplication::exec();
}
