// The start-up benchmark's anchors: a bare Qt Widgets window of the client's size with nothing
// in it; with --share-gl-contexts it also asks, as the client does, for shared OpenGL contexts,
// which makes Qt create the global context (and load the GL driver) at start; with
// --compose-with-opengl as well, it holds a hidden OpenGL widget, as the client's window does on
// X and Wayland so that its first web view does not make it anew: the window then composes its
// frames with OpenGL from the first.
//
// With --sign-in-form (beside either of the others) the window shows the client's sign-in form
// built from plain Qt widgets: the same logo and eye icon, texts, fonts, fields and style
// sheets, and none of the client's code. It is what Qt alone costs to draw that screen.
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWidgetAction>

#include <cstring>
#include <memory>

namespace {

bool hasFlag(int argc, char** argv, const char* flag)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0)
            return true;
    return false;
}

QLabel* fieldLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("font-size: 14px; color: #1F2933; margin-top: 12px;"));
    return l;
}

QLineEdit* field(const QString& hint, QWidget* parent)
{
    auto* f = new QLineEdit(parent);
    f->setPlaceholderText(hint);
    f->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; border: 1px solid #C9D3DB; border-radius: 8px;"
        " padding: 10px 12px; font-size: 14px; color: #1F2933; }"
        "QLineEdit:focus { border: 1.5px solid #3C8DBC; }"));
    return f;
}

// The page the sign-in screen shows at 1280 wide: a scrolled column of 30 % of the width.
QWidget* signInForm()
{
    auto* page = new QWidget;
    page->setAttribute(Qt::WA_StyledBackground, true);
    page->setStyleSheet(QStringLiteral("background: #F7FBFD;"));
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* body = new QWidget;
    auto* centre = new QHBoxLayout(body);
    centre->setContentsMargins(15, 15, 15, 15);
    auto* form = new QWidget(body);
    form->setFixedWidth((1280 - 30) * 3 / 10);
    centre->addStretch();
    centre->addWidget(form, 0, Qt::AlignVCenter);
    centre->addStretch();
    scroll->setWidget(body);

    auto* col = new QVBoxLayout(form);
    auto* logo = new QLabel(form);
    logo->setPixmap(QIcon(QStringLiteral(":/images/ulvologo.svg")).pixmap(120, 120));
    logo->setAlignment(Qt::AlignCenter);
    col->addWidget(logo);
    auto* title = new QLabel(QStringLiteral("Welcome to ULVO! 👋🏻"), form);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPixelSize(30);
    title->setFont(bold);
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    col->addWidget(title);
    col->addWidget(fieldLabel(QStringLiteral("Email Id"), form));
    col->addWidget(field(QStringLiteral("Email"), form));
    col->addWidget(fieldLabel(QStringLiteral("Password"), form));
    auto* password = field(QStringLiteral("Password"), form);
    password->setEchoMode(QLineEdit::Password);
    auto* eye = new QToolButton(password);
    eye->setAutoRaise(true);
    eye->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    eye->setIcon(QIcon(QStringLiteral(":/images/eye_closed.svg")));
    auto* eyeAction = new QWidgetAction(password);
    eyeAction->setDefaultWidget(eye);
    password->addAction(eyeAction, QLineEdit::TrailingPosition);
    col->addWidget(password);
    auto* forgot = new QPushButton(QStringLiteral("Forgot Password ?"), form);
    forgot->setFlat(true);
    forgot->setStyleSheet(QStringLiteral("QPushButton { color: #3C8DBC; border: none; background: "
                                         "transparent; font-size: 14px; padding: 4px; }"));
    col->addWidget(forgot, 0, Qt::AlignRight);
    auto* login = new QPushButton(QStringLiteral("Login"), form);
    login->setStyleSheet(QStringLiteral("QPushButton { background: #3C8DBC; color: white; border: "
                                        "none; border-radius: 8px; font-size: 15px; padding: 8px "
                                        "16px; }"));
    col->addWidget(login);
    return page;
}

} // namespace

int main(int argc, char** argv)
{
    const bool composed = hasFlag(argc, argv, "--compose-with-opengl");
    if (composed || hasFlag(argc, argv, "--share-gl-contexts"))
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const bool form = hasFlag(argc, argv, "--sign-in-form");
    QApplication app(argc, argv);
    // The bare window is a plain widget; the form sits in a main window, as the client's does.
    std::unique_ptr<QWidget> window;
    if (form) {
        auto frame = std::make_unique<QMainWindow>();
        frame->setCentralWidget(signInForm());
        window = std::move(frame);
    } else {
        window = std::make_unique<QWidget>();
    }
    window->setWindowTitle(QStringLiteral("bare"));
    window->resize(1280, 800);
    if (composed)
        (new QOpenGLWidget(window.get()))->hide();
    window->show();
    return QApplication::exec();
}
