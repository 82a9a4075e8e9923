/*
 * Builds the page once in the constructor, as a row box inside one scroll area, and afterwards
 * only turns that row to suit the window. arrange() runs at the end of the building and again from
 * the window watcher, setting the row's direction, its stretch factors and whether the description
 * scrolls by itself. In a narrow window eventFilter() passes vertical wheels over the player to
 * the page's scroll bar, and it follows widgets that appear inside the player later. The end
 * button leads to LeaveSoloClassPopup, with this page as its context.
 */
#include "pages/teacher/soloclassrecording/screen/soloclassroomscreen.h"

#include "pages/teacher/soloclassrecording/widgets/leave_solo_class.h"
#include "pages/teacher/soloclassrecording/widgets/soloclassdescription/soloclass_description.h"
#include "pages/teacher/soloclassrecording/widgets/sololiverecording/soloclass_live_recording.h"
#include "utils/ui/extensions.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QBoxLayout>
#include <QChildEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdlib>

namespace ulvo {

namespace {

// The bar under the player: light blue, its lower corners rounded.
class EndBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr qreal radius = 16;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        QPainterPath path;
        path.moveTo(r.left(), r.top());
        path.lineTo(r.right() + 1, r.top());
        path.lineTo(r.right() + 1, r.bottom() + 1 - radius);
        // Path angles run counterclockwise from three o'clock, so a sweep of -90 turns clockwise:
        // this arc goes from the right side (0) to the bottom (-90), the second from the bottom
        // (270) to the left side (180).
        path.arcTo(
            QRectF(r.right() + 1 - 2 * radius, r.bottom() + 1 - 2 * radius, 2 * radius, 2 * radius),
            0, -90);
        path.lineTo(r.left() + radius, r.bottom() + 1);
        path.arcTo(QRectF(r.left(), r.bottom() + 1 - 2 * radius, 2 * radius, 2 * radius), 270, -90);
        path.closeSubpath();
        p.fillPath(path, style::kPanelBlue);
    }
};

} // namespace

Soloclassroomscreen::Soloclassroomscreen(QString soloClassRoomId, QWidget* parent)
    : QWidget(parent)
    , m_roomId(std::move(soloClassRoomId))
    , m_scroll(new QScrollArea(this))
    , m_row(new QBoxLayout(QBoxLayout::LeftToRight))
    , m_description(new SoloclassDescription(m_roomId))
    , m_recording(new SoloclassLiveRecording(m_roomId))
    , m_end(new QPushButton(QStringLiteral("End")))
{
    setObjectName(QStringLiteral("Soloclassroomscreen"));
    // A QWidget subclass without a paintEvent of its own draws its style sheet background only
    // with this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#Soloclassroomscreen, #SoloclassroomContent "
                                 "{ background: white; }"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("SoloclassroomContent"));
    content->setAttribute(Qt::WA_StyledBackground, true);

    content->setLayout(m_row);
    m_row->setContentsMargins(20, 20, 20, 20);
    m_row->setSpacing(16);
    m_row->addWidget(m_description, 1);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_recording);
    auto* bar = new EndBar(content);
    bar->setFixedHeight(50);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 0, 16, 0);
    m_end->setObjectName(QStringLiteral("endSoloClass"));
    m_end->setFixedSize(100, 30);
    m_end->setCursor(Qt::PointingHandCursor);
    m_end->setStyleSheet(QStringLiteral("QPushButton { background: #F63F4A; color: white; "
                                        "border: none; border-radius: 8px; }"));
    barRow->addWidget(m_end, 0, Qt::AlignVCenter);
    barRow->addStretch(1);
    column->addWidget(bar);
    column->addStretch(1);
    // The column must stay the second item of the row: arrange() sets the stretch factors by
    // index, 0 for the description and 1 for this column.
    m_row->addLayout(column, 4);
    m_scroll->setWidget(content);

    new WindowWidthWatcher(this, [this] { arrange(); });
    arrange();
    // The web view makes its own children (the engine's surface) once it loads.
    watchWheels(m_recording);

    connect(m_end, &QPushButton::clicked, this,
            [this] { LeaveSoloClassPopup::open(this, m_roomId); });
}

void Soloclassroomscreen::watchWheels(QWidget* widget)
{
    // Installing the same filter twice on an object does not double it, so a widget may pass
    // through here again. The search for children goes down through all levels.
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool Soloclassroomscreen::eventFilter(QObject* watched, QEvent* event)
{
    // The parent gets ChildPolished, and every watched widget has this filter, so a child added at
    // a deeper level is caught too. By then the child is fully constructed, unlike at ChildAdded,
    // so it can be treated as a widget.
    if (event->type() == QEvent::ChildPolished) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            watchWheels(static_cast<QWidget*>(child));
    } else if (event->type() == QEvent::Wheel && !isWebOrLandScape(this)) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QScrollBar* bar = m_scroll->verticalScrollBar();
        const QPoint delta = wheel->angleDelta();
        // With nothing to scroll, or a mostly sideways turn, the player keeps the event. A delta
        // of (30, -120) goes to the bar since 120 >= 30; (120, 0) does not. Returning true keeps a
        // forwarded wheel from the player as well; the bar is not watched, so the event does not
        // come back here.
        if (bar->maximum() > 0 && std::abs(delta.y()) >= std::abs(delta.x())) {
            QCoreApplication::sendEvent(bar, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Soloclassroomscreen::arrange()
{
    // Side by side, the room left after margins and spacing is shared 1 to 4: a content width of
    // 1056 less 40 and 16 gives 200 and 800, if the minimum sizes allow it. Stacked, factors of 0
    // leave the heights to the size hints, and the description gives up its own scroll box so that
    // the page alone scrolls.
    const bool wide = isWebOrLandScape(this);
    m_row->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_row->setStretch(0, wide ? 1 : 0);
    m_row->setStretch(1, wide ? 4 : 0);
    m_description->setScrolls(wide);
}

} // namespace ulvo
