/*
 * Builds the light blue column of class details once and refills it for each record that arrives.
 * The constructor lays out the lasting labels and leaves two areas, for files and for recording
 * tiles; showDetails writes the texts and replaces the views in those areas. It also keeps the
 * class id, which openUpload later hands to the upload dialog with the kind and the reload
 * callback, so the upload button acts for the class shown last.
 */
#include "pages/common/recordingplayer/recording_detail_panel.h"

#include "navigation/navigator.h"
#include "pages/common/livestream/widget/agenda_bullet_row.h"
#include "utils/userDetail/ui/getUserDetail.h"
#include "widget/card/recording_tile_strip.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/popups/uploadClassFile/upload_class_file.h"
#include "widget/style/panel_parts.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

const QColor kPanelBlue{0xE8, 0xF2, 0xF9};
const QColor kPanelGrey{0x75, 0x75, 0x75};

// The layout has no parent yet: the constructor's addLayout calls hand it to the column, which
// then owns it.
QVBoxLayout* area(int top, int bottom)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, top, 0, bottom);
    layout->setSpacing(0);
    return layout;
}

} // namespace

RecordingDetailPanel::RecordingDetailPanel(const QString& heading, QString kind,
                                           std::function<void()> onUpdate, QWidget* parent)
    : QWidget(parent)
    , m_kind(std::move(kind))
    , m_onUpdate(std::move(onUpdate))
    , m_heading(new ULVOHeading(heading, this))
    , m_topic(panelText(this, 16, style::kDarkGrey))
    , m_mentor(panelText(this, 12, kPanelGrey))
    , m_description(panelText(this, 12, kPanelGrey))
    , m_agenda(new AgendaList(this))
    , m_upload(panelIconButton(QStringLiteral(":/icons/upload.svg"), 20,
                               QStringLiteral("Upload file"), this))
    , m_noFiles(panelText(this, 12, kPanelGrey, QStringLiteral("No Files"), false))
    , m_filesArea(area(16, 16))
    , m_stripArea(area(0, 0))
{
    m_upload->setObjectName(QStringLiteral("uploadClassFileButton"));
    // Hidden until showDetails has read the role, so the icon does not show before a teacher is
    // known.
    m_upload->hide();
    connect(m_upload, &QToolButton::clicked, this, &RecordingDetailPanel::openUpload);

    auto* filesRow = new QHBoxLayout;
    filesRow->setContentsMargins(0, 0, 0, 0);
    filesRow->addWidget(panelTitle(this, QStringLiteral("Files")));
    filesRow->addStretch(1);
    filesRow->addWidget(m_upload);
    // This label stays in the area for good and is only shown or hidden; a file box is added after
    // it and deleted with the next record.
    m_filesArea->addWidget(m_noFiles);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addWidget(m_heading);
    column->addSpacing(40);
    column->addWidget(m_topic);
    column->addSpacing(4);
    column->addWidget(m_mentor);
    column->addSpacing(40);
    column->addWidget(panelTitle(this, QStringLiteral("Description")));
    column->addSpacing(4);
    column->addWidget(m_description);
    column->addSpacing(40);
    column->addWidget(panelTitle(this, QStringLiteral("Agenda")));
    column->addSpacing(2);
    column->addWidget(m_agenda);
    column->addSpacing(40);
    column->addLayout(filesRow);
    column->addSpacing(2);
    column->addLayout(m_filesArea);
    column->addSpacing(40);
    column->addWidget(panelTitle(this, QStringLiteral("Recordings")));
    column->addSpacing(2);
    column->addLayout(m_stripArea);
}

void RecordingDetailPanel::showDetails(const RecordingDetails& details, RecordingTileStrip* strip)
{
    // The role is read anew on each call and decides both the upload button and the flag given to
    // the file box, so a changed login shows at the next record, not before.
    const bool teacher = isTeacherLogin(this);
    m_classId = details.classId;
    setTextIfChanged(m_topic, details.topic);
    setTextIfChanged(m_mentor, details.mentorName);
    setTextIfChanged(m_description, details.description);
    m_agenda->setAgenda(details.agenda);
    m_upload->setVisible(teacher);

    // A new record: its files and tiles are views of their own, made anew.
    delete m_files;
    // Reset at once: files() must be null for a record without files, and the next call deletes
    // this pointer again.
    m_files = nullptr;
    // Either the label or the file box shows: with 0 files the label, with 1 or more the box.
    m_noFiles->setVisible(details.files.empty());
    if (!details.files.empty()) {
        m_files = new FileBoxComponent(details.files, m_kind, QStringLiteral("vertical"), teacher,
                                       /*panelViewer=*/true, this);
        m_filesArea->addWidget(m_files);
    }
    delete m_strip;
    // The panel takes ownership here, and the next call deletes the strip. It must therefore be
    // new and not null; passing the strip already shown would use it after its deletion.
    m_strip = strip;
    strip->setParent(this);
    m_stripArea->addWidget(strip);
}

void RecordingDetailPanel::openUpload()
{
    // Without a navigator there is nowhere to show the dialog, so the click does nothing.
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    nav->showDialog(UploadClassFile::getScreen(m_classId, m_kind, m_onUpdate),
                    UploadClassFile::dialogOptions());
}

void RecordingDetailPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a pen the fill alone forms the edge, with no outline along the rounded corners.
    p.setPen(Qt::NoPen);
    p.setBrush(kPanelBlue);
    p.drawRoundedRect(QRectF(rect()), 16, 16);
}

} // namespace ulvo
