#include "apiservices/remote_data_source.h"

#include "app/build_settings.h"

namespace ulvo {

RemoteDataSourceImpl::RemoteDataSourceImpl()
    : NetworkServiceImpl(createHttpClient(), BuildSettings::current().apiBaseUrl)
{
}

} // namespace ulvo
