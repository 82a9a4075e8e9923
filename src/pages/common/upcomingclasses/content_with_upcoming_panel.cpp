#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"

#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "utils/ui/extensions.h"
#include "widget/style/filled_widget.h"
#include "widget/style/flex_row.h"
#include "widget/style/window_width.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

ContentWithUpcomingPanel::ContentWithUpcomingPanel(QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
{
    setObjectName(QStringLiteral("ContentWithUpcomingPanel"));
    auto* row = new FlexRow(this);
    if (content)
        row->addWidget(content, kContentFlex);
    // The window's width is known once the row stands in it.
    new WindowWidthWatcher(this, [this] { arrange(); });
}

void ContentWithUpcomingPanel::arrange()
{
    if (window() == this)
        return; // not placed yet
    const bool wide = isWebOrLandScape(this);
    if (wide == !m_panel.isNull())
        return;
    delete layout(); // the content stays: it belongs to the row
    delete m_panel;
    auto* row = new FlexRow(this);
    if (m_content)
        row->addWidget(m_content, kContentFlex);
    if (wide) {
        m_panel = new UpcomingClassesScreen;
        row->addGap(kGap);
        row->addWidget(m_panel, kPanelFlex);
        m_panel->show(); // shown now, so it loads now
    }
}

namespace {

// Pads its content: 10 on every side while the window is wide; in a narrow window 12 at the
// sides only, so texts and chips keep off the window's edge and the scroll bar.
class UpcomingContentFrame : public QScrollArea {
public:
    explicit UpcomingContentFrame(QWidget* content)
    {
        setObjectName(QStringLiteral("UpcomingContentPage"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* body = new FilledWidget(Qt::white);
        body->setObjectName(QStringLiteral("UpcomingContentBody"));
        m_layout = new QVBoxLayout(body);
        m_layout->setSpacing(0);
        m_layout->addWidget(new ContentWithUpcomingPanel(content, body));
        m_layout->addStretch(1);
        setWidget(body);
        body->setAutoFillBackground(false); // it paints its own fill
        new WindowWidthWatcher(this, [this] {
            if (isWebOrLandScape(this))
                m_layout->setContentsMargins(10, 10, 10, 10);
            else
                m_layout->setContentsMargins(kNarrowInset, 0, kNarrowInset, 0);
        });
    }

private:
    static constexpr int kNarrowInset = 12;
    QVBoxLayout* m_layout;
};

} // namespace

QWidget* upcomingContentPage(QWidget* content)
{
    return new UpcomingContentFrame(content);
}

} // namespace ulvo
