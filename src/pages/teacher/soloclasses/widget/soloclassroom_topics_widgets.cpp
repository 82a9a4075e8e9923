/*
 * Adds a "Solo record" button to the shared chapter panel: the base class gets the title, cards
 * and tap handler, the button goes into the header, and a click opens the solo class form through
 * the navigator.
 */
#include "pages/teacher/soloclasses/widget/soloclassroom_topics_widgets.h"

#include "navigation/navigator.h"
#include "pages/teacher/soloclasses/scheduleSoloclass/schedule_soloclass.h"

#include <QPushButton>

namespace ulvo {

SoloclassroomTopicsWidgets::SoloclassroomTopicsWidgets(std::vector<ULVOCardModel> topics,
                                                       ULVOCard::OnTap onTap, QWidget* parent)
    : ChapterWidget(QStringLiteral("Solo Recording"), std::move(topics), std::move(onTap), parent)
    , m_soloRecord(new QPushButton(QStringLiteral("Solo record")))
{
    setObjectName(QStringLiteral("SoloclassroomTopicsWidgets"));
    m_soloRecord->setObjectName(QStringLiteral("soloRecordButton"));
    m_soloRecord->setFixedWidth(kButtonWidth);
    m_soloRecord->setCursor(Qt::PointingHandCursor);
    m_soloRecord->setStyleSheet(
        QStringLiteral("QPushButton { background: #3C8DBC; color: white; border: none;"
                       " border-radius: 5px; font-size: 16px; font-weight: 500;"
                       " padding: 6px 0px; }"));
    // The button was made without a parent, so it depends on this call to become part of the
    // panel.
    setHeaderAction(m_soloRecord);
    connect(m_soloRecord, &QPushButton::clicked, this, &SoloclassroomTopicsWidgets::openSoloRecord);
}

void SoloclassroomTopicsWidgets::openSoloRecord()
{
    // Without a navigator above this widget a click does nothing, and no form is built.
    if (Navigator* nav = Navigator::of(this))
        nav->showDialog(ScheduleSoloClass::getScreen({}), DialogOptions{.dismissible = true});
}

} // namespace ulvo
