/*
 * Builds the whole panel once, then fills it from the store. attach() claims the slice for this
 * room, starts the load and subscribes; every update ends in render(), which sets the texts, picks
 * one of three credential states and rebuilds the file view. refresh() dispatches the same load
 * again, and its result comes back by the same subscription. setScrolls() moves the finished
 * content between the scroll area and the panel's own layout without rebuilding it.
 */
#include "pages/teacher/soloclassrecording/widgets/soloclassdescription/soloclass_description.h"

#include "pages/common/livestream/widget/agenda_bullet_row.h"
#include "pages/common/livestream/widget/copyable_text.h"
#include "pages/teacher/soloclassrecording/redux/ui/soloclass_thunks.h"
#include "utils/capitalize.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/panel_parts.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace ulvo {

namespace {

const QColor kDescriptionGrey{0x75, 0x75, 0x75};

// The light-blue panel inside the scrolling box.
class Panel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // With no pen only the fill is drawn, without an outline, and the white holder shows at
        // the rounded corners.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(style::kPanelBlue);
        p.drawRoundedRect(QRectF(rect()), 16, 16);
    }
};

// A titled part of the panel: the title, `gap` pixels, then the content.
QWidget* section(QWidget* parent, QWidget* heading, int gap, QWidget* content)
{
    // The box becomes the parent of both widgets, so a part made without a parent, as m_filesArea
    // is, gets its owner here.
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    heading->setParent(box);
    content->setParent(box);
    column->addWidget(heading);
    column->addSpacing(gap);
    column->addWidget(content);
    return box;
}

void showValue(CopyableText* label, const QString& value)
{
    // The tooltip is set together with the text, so an equal text means that both are already up
    // to date and repeated renders leave the label alone.
    if (label->text() == value)
        return;
    label->setText(value);
    label->setToolTip(style::plainToolTip(value));
}

} // namespace

SoloclassDescription::SoloclassDescription(QString soloClassRoomId, QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_roomId(std::move(soloClassRoomId))
    , m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("SoloclassDescription"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* holder = new QWidget;
    // Kept as a member because setScrolls() takes this widget out of the scroll area and puts it
    // back.
    m_content = holder;
    holder->setObjectName(QStringLiteral("SoloclassDescriptionContent"));
    holder->setStyleSheet(QStringLiteral("#SoloclassDescriptionContent { background: white; }"));
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new Panel(holder);
    holderLayout->addWidget(panel);
    // Takes up the spare height, so a short panel stays at the top of a taller box instead of
    // being stretched.
    holderLayout->addStretch(1);
    m_scroll->setWidget(holder);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(25);

    m_heading = new ULVOHeading(QStringLiteral("Solo Recording"), panel);
    column->addWidget(m_heading);
    m_topic = panelText(panel, 16, style::kDarkGrey);
    column->addWidget(m_topic);

    m_description = panelText(panel, 12, kDescriptionGrey);
    column->addWidget(
        section(panel, panelTitle(panel, QStringLiteral("Description")), 16, m_description));
    m_agenda = new AgendaList(panel);
    column->addWidget(section(panel, panelTitle(panel, QStringLiteral("Agenda")), 16, m_agenda));

    // The credentials: the heading row (with the refresh icon while the address is due), then
    // the two rows or the waiting text.
    auto* credentials = new QWidget(panel);
    // The heading row, the address rows and the waiting text share one widget, so they sit 16
    // pixels apart while the panel's 25 pixel spacing applies only around the group.
    auto* credentialColumn = new QVBoxLayout(credentials);
    credentialColumn->setContentsMargins(0, 0, 0, 0);
    credentialColumn->setSpacing(16);
    auto* headingRow = new QHBoxLayout;
    headingRow->setSpacing(6);
    m_credentialsTitle = panelTitle(credentials, QStringLiteral("TPStream Credentials"));
    headingRow->addWidget(m_credentialsTitle);
    m_refresh = panelIconButton(QStringLiteral(":/icons/refresh.svg"), 16,
                                QStringLiteral("Refresh"), credentials);
    m_refresh->setObjectName(QStringLiteral("refreshCredentials"));
    m_refresh->hide();
    connect(m_refresh, &QToolButton::clicked, this, &SoloclassDescription::refresh);
    headingRow->addWidget(m_refresh);
    headingRow->addStretch(1);
    credentialColumn->addLayout(headingRow);

    const auto copy = [this](const QString& value) { copyTextToClipboard(this, value); };
    // One widget holds both rows, so render() shows or hides the address and the key together.
    m_rows = new QWidget(credentials);
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(5);
    m_rtmp = new CopyableText(1, copy);
    m_rtmp->setObjectName(QStringLiteral("RtmpUrl"));
    m_streamKey = new CopyableText(1, copy);
    m_streamKey->setObjectName(QStringLiteral("StreamKey"));
    rows->addWidget(iconRow(QStringLiteral(":/icons/link.svg"), QStringLiteral("RTMP address"),
                            m_rtmp, Qt::AlignVCenter, m_rows));
    rows->addWidget(iconRow(QStringLiteral(":/icons/key.svg"), QStringLiteral("Stream key"),
                            m_streamKey, Qt::AlignVCenter, m_rows));
    m_rows->hide();
    credentialColumn->addWidget(m_rows);
    m_waiting =
        panelText(credentials, 12, kDescriptionGrey,
                  QStringLiteral("As it takes 1-2 mins to get credentials, you can refresh it"));
    m_waiting->hide();
    credentialColumn->addWidget(m_waiting);
    column->addWidget(credentials);

    // Holds the "No Files" text and, when there are files, the view that render() adds to this
    // same layout.
    m_filesArea = new QWidget;
    auto* filesLayout = new QVBoxLayout(m_filesArea);
    filesLayout->setContentsMargins(0, 16, 0, 16);
    filesLayout->setSpacing(0);
    m_noFiles = panelText(m_filesArea, 12, kDescriptionGrey, QStringLiteral("No Files"));
    filesLayout->addWidget(m_noFiles);
    column->addWidget(section(panel, panelTitle(panel, QStringLiteral("File")), 40, m_filesArea));

    // Puts the panel into its empty state before a store is attached: no credentials, no refresh
    // icon, and "No Files" on show. It must come last, since render() uses the widgets made above.
    render(SoloClassDetail{});
}

// The order matters: the slice is given this room's id before the load starts and before the
// subscription compares ids, so the selector below does not take the slice for another room's.
void SoloclassDescription::attach(const std::shared_ptr<AppStore>& store)
{
    // The slice now is this room's: nothing of another room shows here meanwhile.
    store->dispatch(soloclass::OpenSoloClassRoom{m_roomId});
    store->dispatch(getPreviewSoloClassData(this, m_roomId));
    connectStore(
        store, this,
        [room = m_roomId](const AppState& s) -> std::optional<Rec<SoloClassDetail>> {
            // The room id is compared at each selection, because another room page may claim the
            // shared slice while this panel still exists. The result is then nullopt, which is
            // rendered as an empty record.
            const auto& slice = s.soloClassDetailDataAppState;
            if (slice.roomId != room)
                return std::nullopt;
            return slice.soloData;
        },
        [this](const std::optional<Rec<SoloClassDetail>>& room) {
            render(room ? static_cast<const SoloClassDetail&>(*room) : SoloClassDetail{});
        });
}

void SoloclassDescription::setScrolls(bool scrolls)
{
    // Without this check a second call with false would take a null widget from the scroll area
    // and add the content to the layout again.
    if (scrolls == m_scrolls)
        return;
    m_scrolls = scrolls;
    if (scrolls) {
        // The content leaves the layout before the scroll area takes it over. The area is shown
        // only after that, and the content appears with it; a widget added to a visible scroll
        // area would need a show() of its own.
        layout()->removeWidget(m_content);
        m_scroll->setWidget(m_content);
        m_scroll->show();
    } else {
        // takeWidget() releases the content without deleting it and leaves it without a parent.
        // The layout then gives it this panel as its parent, and it has to be shown explicitly.
        m_scroll->takeWidget();
        m_scroll->hide();
        layout()->addWidget(m_content);
        m_content->show();
    }
}

void SoloclassDescription::refresh()
{
    // Dispatches the load alone, without the OpenSoloClassRoom that attach() sends first. If
    // another room holds the slice by now, the selector in attach() still keeps that room's data
    // out of this panel.
    baseDispatch<AppState>(this, getPreviewSoloClassData(this, m_roomId));
}

void SoloclassDescription::render(const SoloClassDetail& room)
{
    const auto& details = room.soloClassroomDetails;
    setTextIfChanged(m_topic, capitalizeFirstLetter(details.topic));
    setTextIfChanged(m_description, details.description);
    m_agenda->setAgenda(details.agenda);

    // Three states follow from the first recording, the only one read. No recording hides the
    // icon, the waiting text and the rows; a recording with an empty rtmpUrl shows the icon and
    // the waiting text; one with an address shows just the rows. Since addressDue tests recorded
    // first, front() is not called on an empty list.
    const auto& recordings = room.soloClassRoomRecordings;
    const bool recorded = !recordings.empty();
    const bool addressDue = recorded && recordings.front().rtmpUrl.isEmpty();
    m_refresh->setVisible(addressDue);
    m_waiting->setVisible(addressDue);
    m_rows->setVisible(recorded && !addressDue);
    if (recorded && !addressDue) {
        showValue(m_rtmp, recordings.front().rtmpUrl);
        showValue(m_streamKey, recordings.front().streamKey);
    }

    // A new record: its files are a view of their own, made anew.
    delete m_files;
    // Cleared at once, because files() must return null without files and the next render deletes
    // this pointer again. Deleting the old view also takes it out of the layout of m_filesArea.
    m_files = nullptr;
    m_noFiles->setVisible(room.soloClassRoomFile.empty());
    if (!room.soloClassRoomFile.empty()) {
        m_files = new FileBoxComponent(room.soloClassRoomFile, QStringLiteral("solo"),
                                       QStringLiteral("vertical"), /*download=*/true,
                                       /*panelViewer=*/false, m_filesArea);
        m_filesArea->layout()->addWidget(m_files);
    }
}

} // namespace ulvo
