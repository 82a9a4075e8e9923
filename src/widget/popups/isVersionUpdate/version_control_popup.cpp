#include "widget/popups/isVersionUpdate/version_control_popup.h"

namespace ulvo {

VersionControlPopup::VersionControlPopup(QWidget* parent)
    : NoticeDialog(QStringLiteral("Version Update"), QSize(500, 200), parent)
{
    setObjectName(QStringLiteral("VersionControlPopup"));
    addLine(QStringLiteral("We are pleased to inform you that a new version of ULVO is now "
                           "available for download"),
            "black", true);
    addLine(QStringLiteral("To ensure the best experience, we kindly request you to uninstall the "
                           "previous version of the application before installing the latest one"),
            "grey", false);
}

} // namespace ulvo
