#pragma once

#include <QString>

namespace ulvo {

// The first character in upper case and every later one in lower case; "" stays "".
QString capitalizeFirstLetter(const QString& text);

} // namespace ulvo
