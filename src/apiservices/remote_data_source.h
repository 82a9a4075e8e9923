#pragma once

#include "apiservices/network_service.h"

namespace ulvo {

// The facade every feature calls: the backend's operations over the application's one HTTP
// client, made for one request and dropped.
class RemoteDataSourceImpl : public NetworkServiceImpl {
public:
    RemoteDataSourceImpl();
};

} // namespace ulvo
