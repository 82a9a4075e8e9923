#include "pages/teacher/soloclassrecording/screen/soloclassroomscreen.h"

#include "pages/teacher/soloclassrecording/widgets/leave_solo_class.h"
#include "pages/teacher/soloclassrecording/widgets/soloclassdescription/soloclass_description.h"
#include "pages/teacher/soloclassrecording/widgets/sololiverecording/soloclass_live_recording.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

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
    , m_description(new SoloclassDescription(m_roomId, this))
    , m_recording(new SoloclassLiveRecording(m_roomId, this))
    , m_end(new QPushButton(QStringLiteral("End"), this))
{
    setObjectName(QStringLiteral("Soloclassroomscreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#Soloclassroomscreen { background: white; }"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(16);
    row->addWidget(m_description, 1);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_recording);
    auto* bar = new EndBar(this);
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
    row->addLayout(column, 4);

    connect(m_end, &QPushButton::clicked, this,
            [this] { LeaveSoloClassPopup::open(this, m_roomId); });
}

} // namespace ulvo
