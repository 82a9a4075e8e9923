/*
 * Shows the introduction pages with Back, Skip and Next, and leads on to the sign-in form. The
 * buttons only ask the PageStrip to move; the strip reports the page it settles on, and that
 * report alone changes m_currentIndex and redraws the dots, so buttons and drags end in the same
 * path. On creation the screen also starts a version check that runs beside the pages and may put
 * an undismissable popup over them. That check can outlast the screen, so it holds the screen
 * through a QPointer.
 */
#include "pages/onboarding/onboarding_screen.h"

#include "base/logging.h"
#include "base/task.h"
#include "navigation/page_moves.h"
#include "pages/home/startup_checks.h"
#include "pages/login/login_screen.h"
#include "pages/onboarding/page_strip.h"
#include "widget/popups/isVersionUpdate/version_control_popup.h"
#include "widget/popups/undismissable_dialog.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// Length of a move started by Back or Next; the snap after a drag has its own duration in
// PageStrip.
constexpr std::chrono::milliseconds kPageMove{300};

QString resourceOf(const QString& asset)
{
    // "assets/images/x.png" is packed as ":/images/x.png".
    QString path = asset;
    // Seven is the length of "assets/". A path without that prefix is kept whole and only gets
    // ":/" in front.
    if (path.startsWith(u"assets/"))
        path.remove(0, 7);
    return QStringLiteral(":/") + path;
}

std::vector<QMap<QString, QString>> introductionPages()
{
    // The text is decoded as UTF-8. The three keys used here are the ones buildPage reads, so a
    // key changed in one place must change in the other.
    auto page = [](const char* image, const char* title, const char* description) {
        QMap<QString, QString> p;
        p.insert(QStringLiteral("image"), QString::fromUtf8(image));
        p.insert(QStringLiteral("title"), QString::fromUtf8(title));
        p.insert(QStringLiteral("description"), QString::fromUtf8(description));
        return p;
    };
    // The texts stand exactly as written, leading blanks and the double blank included.
    return {
        page("assets/images/Onboarding1.png", "Get access to the test notes",
             " Welcome to ULVO! Gain access to a wealth of knowledge through our curated test "
             "notes. Explore and enhance your learning experience with comprehensive study "
             "materials"),
        page("assets/images/Onboarding2.png", "Join from anywhere",
             "Join from anywhere, anytime! Our platform offers the flexibility to access study "
             "materials and connect with fellow learners from  the comfort of your own space. "
             "Your education, your rules"),
        page("assets/images/Onboarding3.png", "Clear your doubts in no time",
             " Have questions? Clear your doubts in no time! Connect with educators and peers "
             "effortlessly, ensuring a smooth learning journey. Say goodbye to uncertainties, "
             "embrace clarity!"),
    };
}

QLabel* textLabel(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Without this QLabel guesses the format and would read text that looks like markup as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    label->setStyleSheet(style);
    return label;
}

} // namespace

// m_pages is filled before the body runs, since the loop below builds one strip page for each
// entry and the dots are counted from it.
OnboardingScreen::OnboardingScreen(QWidget* parent)
    : QWidget(parent)
    , m_pages(introductionPages())
{
    setObjectName(QStringLiteral("OnboardingScreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    // In a style sheet selector the "::" of a namespace is written "--". Naming the class keeps
    // the white on the screen itself, so the buttons and labels do not inherit it.
    setStyleSheet(QStringLiteral("ulvo--OnboardingScreen { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 8, 16, 8);
    m_back = new QToolButton(this);
    m_back->setIcon(QIcon(QStringLiteral(":/icons/chevron_left.svg")));
    m_back->setIconSize(QSize(24, 24));
    m_back->setAutoRaise(true);
    m_back->setToolTip(QStringLiteral("Back"));
    m_skip = new QPushButton(QStringLiteral("Skip"), this);
    m_skip->setFlat(true);
    m_skip->setCursor(Qt::PointingHandCursor);
    m_skip->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; font-size: 16px;"
                       " font-weight: 500; color: #424242; padding: 6px 8px; }"));
    bar->addWidget(m_back);
    bar->addStretch(1);
    bar->addWidget(m_skip);
    column->addLayout(bar);

    auto* logo = new QLabel(this);
    logo->setPixmap(QIcon(QStringLiteral(":/images/ulvologo.svg")).pixmap(96, 96));
    logo->setAlignment(Qt::AlignCenter);
    column->addWidget(logo);

    m_strip = new PageStrip(this);
    // Pages are added in order, and buildPage appends one dot row per call, so page i, its strip
    // position and m_dotRows[i] belong together.
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i)
        m_strip->addPage(buildPage(m_pages[static_cast<std::size_t>(i)], i));
    column->addWidget(m_strip, 1);

    m_next = new QPushButton(QStringLiteral("Next"), this);
    m_next->setFixedHeight(56);
    m_next->setCursor(Qt::PointingHandCursor);
    m_next->setStyleSheet(
        QStringLiteral("QPushButton { background: #3C8DBC; color: white; border: none;"
                       " border-radius: 16px; font-size: 22px; font-weight: 500; }"));
    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(30, 30, 30, 30);
    bottom->addWidget(m_next);
    column->addLayout(bottom);

    connect(m_back, &QToolButton::clicked, this, &OnboardingScreen::_onBackwardButton);
    connect(m_skip, &QPushButton::clicked, this, &OnboardingScreen::_onSkipButton);
    connect(m_next, &QPushButton::clicked, this, &OnboardingScreen::_onNextButton);
    // The one place where m_currentIndex changes. While a move is under way it still names the old
    // page, and so do the dots.
    connect(m_strip, &PageStrip::pageSettled, this, [this](int index) {
        m_currentIndex = index;
        render();
    });
    // The strip starts on page 0 and reports only changes, so the first dots have to be drawn
    // here.
    render();

    // Nobody waits for this task. It gets a QPointer, which turns null if the screen is deleted
    // before the answer comes.
    fireAndForget(_initializeChecks(QPointer<OnboardingScreen>(this)));
}

// Builds one page as a scroll area, so that a low window can still reach all the text. The
// stretches above and below centre the content when there is room to spare.
QWidget* OnboardingScreen::buildPage(const QMap<QString, QString>& page, int index)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setObjectName(QStringLiteral("onboardingPage%1").arg(index));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);

    auto* image = new QLabel(body);
    // A picture that cannot be loaded leaves the label empty. Its height is fixed at 300 either
    // way, so title and text stand at the same place on each page.
    const QPixmap picture(resourceOf(page.value(QStringLiteral("image"))));
    if (!picture.isNull())
        image->setPixmap(picture.scaledToHeight(300, Qt::SmoothTransformation));
    image->setFixedHeight(300);
    image->setAlignment(Qt::AlignCenter);
    column->addWidget(image);

    column->addWidget(textLabel(page.value(QStringLiteral("title")),
                                QStringLiteral("font-size: 22px; font-weight: 500; color: black;"),
                                body));
    column->addSpacing(12);
    auto* description =
        textLabel(page.value(QStringLiteral("description")),
                  QStringLiteral("font-size: 14px; color: #616161; padding: 0px 25px;"), body);
    column->addWidget(description);
    column->addSpacing(30);

    // The row stays empty here; render fills it, as it does for all rows at once.
    auto* dots = new QWidget(body);
    auto* row = new QHBoxLayout(dots);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_dotRows.push_back(dots);
    column->addWidget(dots, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // setWidget switches on the body's automatic background fill, so switching it off has to come
    // after this call.
    scroll->setWidget(body);
    // The screen's white shows through the page.
    body->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

// Gives null for an index without a page, so callers must check the result.
QWidget* OnboardingScreen::dotsOf(int page) const
{
    if (page < 0 || page >= static_cast<int>(m_dotRows.size()))
        return nullptr;
    return m_dotRows[static_cast<std::size_t>(page)];
}

QWidget* OnboardingScreen::buildDot(int index) const
{
    // The current dot is 18 wide, the others 10. With the 6 to the right of each, three pages make
    // a row of 24 + 16 + 16 = 56. The corner radius of 5 is half the height, which makes the
    // narrow dot a circle and the wide one a pill.
    const bool current = index == m_currentIndex;
    // The bar with 5.9 px on its right, drawn at whole pixels: 6.
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 6, 0);
    auto* dot = new QWidget(cell);
    dot->setObjectName(QStringLiteral("dot"));
    dot->setFixedSize(current ? 18 : 10, 10);
    dot->setAttribute(Qt::WA_StyledBackground, true);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px;")
                           .arg(current ? QStringLiteral("#3C8DBC") : QStringLiteral("#BDBDBD")));
    layout->addWidget(dot);
    return cell;
}

// Rebuilds the dots of every page, not just the visible one, so a neighbour dragged into view
// shows the same current page.
void OnboardingScreen::render()
{
    for (QWidget* row : m_dotRows) {
        auto* layout = row->layout();
        // takeAt hands over the layout item but destroys nothing, and deleting the item does not
        // delete its widget. Both are deleted here, or old dots would stay in the row.
        while (QLayoutItem* item = layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (int i = 0; i < static_cast<int>(m_pages.size()); ++i)
            layout->addWidget(buildDot(i));
    }
}

void OnboardingScreen::_onNextButton()
{
    // With three pages this holds at index 2, where Next leaves for the sign-in form instead of
    // moving.
    if (m_currentIndex + 1 == static_cast<int>(m_pages.size())) {
        replaceStackWithoutFrame(this, new LoginScreen);
        return;
    }
    // The target is counted from the settled page. A second click during the move from 0 to 1 aims
    // at 1 again, so quick clicks do not skip a page.
    m_strip->animateToPage(m_currentIndex + 1, kPageMove, PageStrip::easeIn());
}

void OnboardingScreen::_onSkipButton()
{
    replaceStackWithoutFrame(this, new LoginScreen);
}

void OnboardingScreen::_onBackwardButton()
{
    if (m_currentIndex == 0)
        return;
    m_strip->animateToPage(m_currentIndex - 1, kPageMove, PageStrip::easeIn());
}

// Static and given the pointer by value: the coroutine keeps its own copy across the wait and
// touches the screen only after testing it.
QCoro::Task<> OnboardingScreen::_initializeChecks(QPointer<OnboardingScreen> self)
{
    try {
        co_await _checkForNewVersion(self);
    } catch (const std::exception& e) {
        // A failed check is logged and goes no further, so the introduction stays usable and
        // checksEnded is still sent.
        qCWarning(lcUi).noquote() << "Start-up checks stopped:" << e.what();
    }
    if (self)
        emit self->checksEnded();
}

QCoro::Task<> OnboardingScreen::_checkForNewVersion(QPointer<OnboardingScreen> self)
{
    const bool accepted = co_await isClientVersionAccepted();
    // The screen is tested after the wait, because the user may have gone on to the sign-in form
    // meanwhile. The popup is created only when it will be shown.
    if (!accepted && screenStillShown(self))
        self->_showDialog(new VersionControlPopup);
}

void OnboardingScreen::_showDialog(UndismissableDialog* dialog)
{
    showUndismissable(this, dialog);
}

} // namespace ulvo
