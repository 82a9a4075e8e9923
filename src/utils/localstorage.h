#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace ulvo {
QCoro::Task<> storeData(QString profileJson);
QCoro::Task<std::optional<QString>> getData();
QCoro::Task<> logoutData();
} // namespace ulvo
