/*
 * Checks mimeTypeForExtension against a table of file names, each paired with the type it must
 * give or with nullopt.
 */
#include "platform/mime_type.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

TEST(MimeTypeForExtension, KnownExtensionsOnly)
{
    // Case does not matter, and only the part after the last dot decides: "week 3.final.png" is a
    // PNG.
    const std::vector<std::pair<QString, std::optional<QString>>> cases = {
        {QStringLiteral("notes.pdf"), QStringLiteral("application/pdf")},
        {QStringLiteral("NOTES.PDF"), QStringLiteral("application/pdf")},
        {QStringLiteral("week 3.final.png"), QStringLiteral("image/png")},
        {QStringLiteral("scan.zzqx"), std::nullopt},
        {QStringLiteral("Makefile"), std::nullopt}, // a known name, but no extension
        {QStringLiteral("notes."), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(mimeTypeForExtension(name), type) << name.toStdString();
}

} // namespace
} // namespace ulvo
