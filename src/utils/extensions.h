#pragma once

#include "utils/capitalize.h"

#include <QString>

namespace ulvo::StringExtensions {

// The text form of the top-level helper, for names read from the backend.
inline QString capitalizeFirstLetter(const QString& text)
{
    return ulvo::capitalizeFirstLetter(text);
}

} // namespace ulvo::StringExtensions
