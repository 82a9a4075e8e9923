/*
 * Binds the REST operations to the shared client and the configured API address.
 */
#include "apiservices/remote_data_source.h"

#include "base/build_settings.h"

namespace ulvo {

RemoteDataSourceImpl::RemoteDataSourceImpl()
    : NetworkServiceImpl(sharedHttpClient(), BuildSettings::current().apiBaseUrl)
{
}

} // namespace ulvo
