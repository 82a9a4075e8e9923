/*
 * Fills the base dialog with a title, a 500 by 200 size and two paragraphs: the announcement in
 * black, then the request to uninstall first in grey. Nothing is connected here, so all behaviour
 * comes from UndismissableDialog.
 */
#include "widget/popups/isVersionUpdate/version_control_popup.h"

#include "widget/style/ulvo_style.h"

namespace ulvo {

VersionControlPopup::VersionControlPopup(QWidget* parent)
    : UndismissableDialog(QStringLiteral("Version Update"), QSize(500, 200), parent)
{
    setObjectName(QStringLiteral("VersionControlPopup"));
    addParagraph(QStringLiteral("We are pleased to inform you that a new version of ULVO is now "
                                "available for download"),
                 Qt::black, true);
    addParagraph(QStringLiteral("To ensure the best experience, we kindly request you to "
                                "uninstall the previous version of the application before "
                                "installing the latest one"),
                 style::kOutlineGrey, false);
}

} // namespace ulvo
