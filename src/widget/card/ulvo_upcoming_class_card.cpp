/*
 * Builds the wide class card and the list that fills itself with such cards. The base constructor
 * has already laid out the common rows when the card's body runs, so files, description and status
 * button are appended below them in that order. The list passes the classes to setWeeklyData,
 * which comes back through makeCard for the cards.
 */
#include "widget/card/ulvo_upcoming_class_card.h"

#include "widget/filebox/file_box_component.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

UpcomingClassCard::UpcomingClassCard(const QString& key, UpcomingClass data, bool isTeacher,
                                     std::function<void()> getUpcomingClass, OpenClass onOpen,
                                     QWidget* parent)
    : UpcomingClassCardBase(key, std::move(data), isTeacher, std::move(getUpcomingClass),
                            std::move(onOpen), parent)
{
    setObjectName(QStringLiteral("UpcomingClassCard"));
    QVBoxLayout* col = column();
    // The parameter `data` has been moved from in the initializer list and hides the accessor of
    // the same name, so the stored class is read through `this->data()`.
    const UpcomingClass& d = this->data();
    if (d.liveClassRoomFiles.empty()) {
        m_noFiles = new QLabel(QStringLiteral("No Files"), this);
        m_noFiles->setTextFormat(Qt::PlainText);
        col->addWidget(m_noFiles);
    } else {
        // One column; only a teacher may download; files open in the centred viewer.
        m_fileBox =
            new FileBoxComponent(d.liveClassRoomFiles, QStringLiteral("live"),
                                 QStringLiteral("vertical"), this->isTeacher(), false, this);
        col->addWidget(m_fileBox);
    }
    col->addWidget(new ElidedLabel(QStringLiteral("Description"), 12, style::kInk, 1, this));
    m_description =
        new ElidedLabel(d.liveClassRoomDetail.description, 11, style::kInkMuted, 3, this);
    col->addWidget(m_description);
    addStatusButton(col);
}

ScheduleClassBox::ScheduleClassBox(QString key, const UpcomingLectureCardModel& weeklyData,
                                   std::function<void()> getUpcomingClass, OpenClass onOpen,
                                   QWidget* parent)
    : ScheduleClassList(std::move(key), std::move(getUpcomingClass), std::move(onOpen), parent)
{
    setObjectName(QStringLiteral("ScheduleClassBox"));
    // Runs here and not in the base constructor because it can reach the virtual makeCard: during
    // the base constructor that function is still pure virtual, while in this body the override
    // below is in place.
    setWeeklyData(weeklyData);
}

UpcomingClassCardBase* ScheduleClassBox::makeCard(const UpcomingClass& data, bool isTeacher,
                                                  const std::function<void()>& getUpcomingClass)
{
    return new UpcomingClassCard(key(), data, isTeacher, getUpcomingClass, openClass());
}

} // namespace ulvo
