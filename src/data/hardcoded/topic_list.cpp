#include "data/hardcoded/topic_list.h"

#include "base/build_settings.h"

namespace ulvo {

const std::vector<ChapterTopicModel>& pollList()
{
    static const std::vector<ChapterTopicModel> rows{
        {QStringLiteral("poll"), QStringLiteral("Poll")},
        {QStringLiteral("mcq"), QStringLiteral("MCQ")},
        {QStringLiteral("tf"), QStringLiteral("True/False")},
    };
    return rows;
}

const std::vector<ChapterTopicModel>& classLevel()
{
    static const std::vector<ChapterTopicModel> rows = [] {
        std::vector<ChapterTopicModel> out;
        for (const auto& [code, label] : BuildSettings::current().classLevels)
            out.push_back({code, code}); // the form offers and sends the code itself
        return out;
    }();
    return rows;
}

const std::vector<ChapterTopicModel>& classLevelGeneral()
{
    static const std::vector<ChapterTopicModel> rows{
        {QStringLiteral("General_Discussion"), QStringLiteral("General_Discussion")},
        {QStringLiteral("PTM_Discussion"), QStringLiteral("PTM_Discussion")},
    };
    return rows;
}

} // namespace ulvo
