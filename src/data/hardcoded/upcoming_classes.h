#pragma once

#include <QString>

#include <vector>

namespace ulvo {

// One list of the upcoming-classes panel: `key` names the list of the answer it shows,
// `heading` is the text above it.
struct ClassCategory {
    QString key;
    QString heading;
};

// The four categories of the panel, in the order they are shown.
const std::vector<ClassCategory>& classCategories();

} // namespace ulvo
