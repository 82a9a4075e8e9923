#include "utils/extractFileNameFromS3URL.h"

namespace ulvo {

QString extractFileNameFromS3URL(const QString& url)
{
    return url.mid(url.lastIndexOf(u'/') + 1);
}

} // namespace ulvo
