#pragma once

#include "apiservices/network_service.h"

namespace ulvo {

// The facade every feature calls: the backend's operations over a new HTTP client of its own,
// made for one request and dropped (a request in flight keeps the client alive).
class RemoteDataSourceImpl : public NetworkServiceImpl {
public:
    RemoteDataSourceImpl();
};

} // namespace ulvo
