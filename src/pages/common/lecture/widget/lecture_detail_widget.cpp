/*
 * Builds a live lecture's panel from top to bottom in the constructor: heading, a block of texts
 * and leaderboard, recordings, files and assignments. The lecture's data is handed to child
 * widgets there, and the panel itself keeps only the class id, the update callback and pointers to
 * its parts. Two things act afterwards: the window width watcher calls arrange, which turns the
 * block into a row or a stack, and the teacher's upload button calls openUpload, which shows a
 * dialog for the stored class id.
 */
#include "pages/common/lecture/widget/lecture_detail_widget.h"

#include "navigation/navigator.h"
#include "pages/common/lecture/widget/lecture_assignment_card.h"
#include "pages/common/lecture/widget/lecture_leaderboard_card.h"
#include "pages/common/livestream/widget/agenda_bullet_row.h"
#include "pages/common/recordingplayer/liveclasses/recording_player_desktop_screen.h"
#include "utils/class_constants.h"
#include "utils/ui/extensions.h"
#include "utils/userDetail/ui/getUserDetail.h"
#include "widget/card/lecture_recording_card.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/popups/uploadClassFile/upload_class_file.h"
#include "widget/style/panel_parts.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace ulvo {

namespace {

// A picture drawn as large as fits its place, keeping its proportions.
class FittedPicture : public QWidget {
public:
    FittedPicture(const QString& resource, QWidget* parent)
        : QWidget(parent)
        , m_picture(resource)
    {
        setObjectName(QStringLiteral("leaderboardPicture"));
        // The Ignored width lets the stretch factors of the row decide how wide the picture gets,
        // whatever the size of the image.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    // Asks for the leaderboard card's height, so that the picture and the card beside it match.
    // The width of 0 has no effect under the Ignored policy.
    QSize sizeHint() const override { return {0, LectureLeaderboardCard::kHeight}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A picture that did not load has no proportions to keep, so its place stays blank.
        if (m_picture.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // An 800 by 600 picture in a place of 300 by 400 becomes 300 by 225, the largest size that
        // fits. It is then centred, with (400 - 225) / 2 = 87 pixels above it after integer
        // division.
        const QSize size = m_picture.size().scaled(this->size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2),
                           size);
        p.drawPixmap(target, m_picture);
    }

private:
    QPixmap m_picture;
};

// The layout comes back without an owner, so the caller has to install it with setLayout.
QVBoxLayout* tight()
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

LectureDetailWidget::LectureDetailWidget(const AllLecturesData& lecture,
                                         const std::vector<LectureAssignmentCardModel>& assignments,
                                         std::function<void()> onUpdate, QWidget* parent)
    : QWidget(parent)
    , m_onUpdate(std::move(onUpdate))
{
    setObjectName(QStringLiteral("LectureDetailWidget"));
    const LecturesDetailResponseModelData& room = lecture.liveClassRoom;
    const LiveClassRoomDetail& detail = room.liveClassRoomDetail;
    // The lecture is only a reference and is not kept, so the id is copied here for openUpload to
    // use on a later click.
    m_classId = QString::number(room.id);
    // Read from the parent: the panel is made inside the page.
    const bool teacher = isTeacherLogin(parent ? parent : this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // For the topic Algebra and a level value of 10 the heading reads "Details : ( Algebra )
    // :(10)".
    m_heading = new ULVOHeading(
        QStringLiteral("Details : ( ") + detail.topicName + QStringLiteral(" ) :(") +
            ClassLevel::getValueFromName(room.classLevel) + QStringLiteral(")"),
        this);
    column->addWidget(m_heading);
    column->addSpacing(40);

    // The lecture's texts, and beside or under them its leaderboard.
    auto* texts = new QWidget(this);
    auto* textColumn = tight();
    texts->setLayout(textColumn);
    m_number =
        panelTitle(texts, QStringLiteral("Lecture ") + QString::number(detail.lectureNo), true);
    textColumn->addWidget(m_number);
    textColumn->addSpacing(40);
    textColumn->addWidget(panelTitle(texts, QStringLiteral("Description"), true));
    textColumn->addSpacing(4);
    m_description = panelText(texts, 12, style::kMutedGrey, detail.description);
    textColumn->addWidget(m_description);
    textColumn->addSpacing(40);
    textColumn->addWidget(panelTitle(texts, QStringLiteral("Agenda"), true));
    textColumn->addSpacing(2);
    m_agenda = new AgendaList(texts);
    m_agenda->setAgenda(detail.agenda);
    textColumn->addWidget(m_agenda);
    // Keeps the texts at the top when the leaderboard beside them is taller.
    textColumn->addStretch(1);

    auto* board = new QWidget(this);
    auto* boardColumn = tight();
    board->setLayout(boardColumn);
    boardColumn->addWidget(panelTitle(board, QStringLiteral("Leader Board"), true));
    auto* boardRow = new QHBoxLayout;
    boardRow->setContentsMargins(0, 0, 0, 0);
    boardRow->setSpacing(0);
    // The factors 4 and 6 share out the row: of 1000 pixels the picture gets 400 and the card 600,
    // unless the card needs more.
    boardRow->addWidget(new FittedPicture(QStringLiteral(":/images/leaderboard.png"), board), 4);
    // The question count becomes the total in each row's score, the 10 in "4 / 10".
    m_leaderboard = new LectureLeaderboardCard(room.leaderBoards, lecture.questionLogCount, board);
    boardRow->addWidget(m_leaderboard, 6);
    boardColumn->addLayout(boardRow);

    // A QBoxLayout and not a QHBoxLayout in name, because arrange changes its direction. The one
    // given here is a placeholder until the call at the end of the constructor. Equal factors
    // below make the two halves equally wide when they stand side by side.
    m_lectureBlock = new QBoxLayout(QBoxLayout::LeftToRight);
    m_lectureBlock->setContentsMargins(0, 0, 0, 0);
    m_lectureBlock->setSpacing(20);
    m_lectureBlock->addWidget(texts, 1);
    m_lectureBlock->addWidget(board, 1);
    column->addLayout(m_lectureBlock);

    column->addSpacing(40);
    column->addWidget(panelTitle(this, QStringLiteral("Recordings"), true));
    column->addSpacing(10);
    m_recordings = new LectureRecordingCardWidget(m_classId, room.liveClassRoomRecordings,
                                                  openLiveRecording, this);
    column->addWidget(m_recordings);

    column->addSpacing(40);
    auto* filesRow = new QHBoxLayout;
    filesRow->setContentsMargins(0, 0, 0, 0);
    filesRow->addWidget(panelTitle(this, QStringLiteral("Files/Notes"), true));
    filesRow->addStretch(1);
    // The button is the only thing connected to openUpload, so a student has no way to the dialog
    // from this panel.
    if (teacher) {
        m_upload = panelIconButton(QStringLiteral(":/icons/upload.svg"), 24,
                                   QStringLiteral("Upload file"), this);
        m_upload->setObjectName(QStringLiteral("uploadClassFileButton"));
        connect(m_upload, &QToolButton::clicked, this, &LectureDetailWidget::openUpload);
        filesRow->addWidget(m_upload);
    }
    column->addLayout(filesRow);
    column->addSpacing(10);
    m_files = new FileBoxComponent(room.liveClassRoomFiles, QStringLiteral("live"),
                                   QStringLiteral("horizontal"), teacher, false, this);
    column->addWidget(m_files);

    column->addSpacing(40);
    column->addWidget(panelTitle(this, QStringLiteral("Assignments"), true));
    column->addSpacing(10);
    m_assignments = new LectureAssignmentCard(assignments, this);
    column->addWidget(m_assignments);

    // The first call sets the starting direction and the watcher repeats it later. Both must come
    // after m_lectureBlock is made, since arrange uses it without a check.
    arrange();
    new WindowWidthWatcher(this, [this] { arrange(); });
}

bool LectureDetailWidget::isSideBySide() const
{
    // Reads the layout itself instead of a separate flag, so the answer agrees with what arrange
    // last set.
    return m_lectureBlock->direction() == QBoxLayout::LeftToRight;
}

void LectureDetailWidget::arrange()
{
    // Only the direction changes. The widgets stay in place in the layout, so the texts come first
    // either way, at the left or on top.
    m_lectureBlock->setDirection(isWebOrLandScape(this) ? QBoxLayout::LeftToRight
                                                        : QBoxLayout::TopToBottom);
}

void LectureDetailWidget::openUpload()
{
    Navigator* nav = Navigator::of(this);
    // With no navigator to show the dialog, the click does nothing.
    if (!nav)
        return;
    // The callback is passed without being moved out, because the button can be clicked again and
    // the next dialog needs it too.
    nav->showDialog(UploadClassFile::getScreen(m_classId, QStringLiteral("live"), m_onUpdate),
                    UploadClassFile::dialogOptions());
}

} // namespace ulvo
