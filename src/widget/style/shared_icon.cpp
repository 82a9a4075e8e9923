#include "widget/style/shared_icon.h"

#include <QHash>

namespace ulvo::style {

const QIcon& sharedIcon(const QString& resource)
{
    // Never destroyed: the icon engines must not outlive the application's plugins.
    static auto* icons = new QHash<QString, QIcon>;
    auto it = icons->find(resource);
    if (it == icons->end())
        it = icons->insert(resource, QIcon(resource));
    return *it;
}

} // namespace ulvo::style
