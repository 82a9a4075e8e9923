/*
 * Builds the plain "+" button: a borderless 24 by 24 icon in a layout without margins, so that the
 * widget asks for no more room than the button, which it owns as its Qt parent.
 */
#include "widget/popups/uploadLiveclassFile/upload_file_popup.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

#include <utility>

namespace ulvo {

UploadFilePopup::UploadFilePopup(QString roomId, QWidget* parent)
    : QWidget(parent)
    , m_roomId(std::move(roomId))
    , m_button(new QToolButton(this))
{
    setObjectName(QStringLiteral("UploadFilePopup"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button->setIcon(QIcon(QStringLiteral(":/icons/add.svg")));
    m_button->setIconSize(QSize(24, 24));
    m_button->setAccessibleName(QStringLiteral("Upload File"));
    m_button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; }"));
    layout->addWidget(m_button);
}

} // namespace ulvo
