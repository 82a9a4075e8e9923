#include "utils/localstorage.h"

#include "platform/key_value_store.h"
#include "platform/platform.h"

namespace ulvo {
// Stand-in until the stored-profile work lands.
QCoro::Task<> storeData(QString profileJson)
{
    platform<KeyValueStore>().setValue(QStringLiteral("ulvo_user_profile"), profileJson);
    co_return;
}
QCoro::Task<std::optional<QString>> getData()
{
    co_return platform<KeyValueStore>().value(QStringLiteral("ulvo_user_profile"));
}
QCoro::Task<> logoutData()
{
    platform<KeyValueStore>().remove(QStringLiteral("ulvo_user_profile"));
    co_return;
}
} // namespace ulvo
