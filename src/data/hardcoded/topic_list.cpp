/*
 * Builds the fixed choice lists behind the class and assignment forms. Each list is a
 * function-local static, filled on its first call and then handed out by const reference, so its
 * rows and pointers to them last for the rest of the run. Most tables are written out here, while
 * classLevel() takes its rows from the build settings. findByLabel() leads from a shown label back
 * to its row, and choiceJson() turns a value and a label into the JSON text that an upload
 * carries.
 */
#include "data/hardcoded/topic_list.h"

#include "apiservices/models/json_read.h"
#include "base/build_settings.h"

namespace ulvo {

namespace {

// Rows whose value is the label itself.
std::vector<ChapterTopicModel> sameValueAndLabel(std::initializer_list<const char*> labels)
{
    // The labels are read as UTF-8, and the rows keep the order of the argument list.
    std::vector<ChapterTopicModel> rows;
    for (const char* label : labels)
        rows.push_back({QString::fromUtf8(label), QString::fromUtf8(label)});
    return rows;
}

} // namespace

// The ids are text, not numbers, because they travel as JSON strings. Labels serve as lookup keys
// in findByLabel(), so a changed spelling here also changes which lookups succeed.
const std::vector<ChapterTopicModel>& subjectList()
{
    // C++ runs the initialisation of a local static once, even when two threads make the first
    // call together.
    static const std::vector<ChapterTopicModel> rows{
        {QStringLiteral("1"), QStringLiteral("PHYSICS")},
        {QStringLiteral("2"), QStringLiteral("MATHMETICS")},
        {QStringLiteral("3"), QStringLiteral("CHEMISTRY")},
        {QStringLiteral("4"), QStringLiteral("GENERAL")},
    };
    return rows;
}

// A table of its own, not a view of subjectList(): the three shared rows must keep the same ids in
// both. Looking up "GENERAL" gives the row with value "4" there and null here.
const std::vector<ChapterTopicModel>& soloClassSubjectList()
{
    static const std::vector<ChapterTopicModel> rows{
        {QStringLiteral("1"), QStringLiteral("PHYSICS")},
        {QStringLiteral("2"), QStringLiteral("MATHMETICS")},
        {QStringLiteral("3"), QStringLiteral("CHEMISTRY")},
    };
    return rows;
}

// The rows are sorted by label, so a row's position says nothing about its id: the first row has
// the value "8". Chapter ids and topic ids are separate numberings: "8" is ELECTRO-MAGNETISM here
// and ROTATIONAL MECHANICS in topicList().
const std::vector<ChapterTopicModel>& chapter()
{
    static const std::vector<ChapterTopicModel> rows{
        {QStringLiteral("8"), QStringLiteral("ELECTRO-MAGNETISM")},
        {QStringLiteral("10"), QStringLiteral("GEOMETRICAL & WAVE OPTICS")},
        {QStringLiteral("3"), QStringLiteral("HEAT & THERMODYNAMICS")},
        {QStringLiteral("2"), QStringLiteral("MECHANICS")},
        {QStringLiteral("12"), QStringLiteral("MODERN PHYSICS")},
    };
    return rows;
}

// The ids are neither in order nor without gaps: they lie between 1 and 54, with no 20, 45 or 47,
// so they can't be worked out from an index. topicDescriptionTable() follows this order with one
// entry per topic, so adding, removing or moving a row here calls for the same change there.
const std::vector<ChapterTopicModel>& topicList()
{
    // The trailing blanks are the backend's labels as they are: keep them.
    static const std::vector<ChapterTopicModel> rows{
        {QStringLiteral("36"), QStringLiteral("ALTERNATING CURRENT ")},
        {QStringLiteral("37"), QStringLiteral("ATOMIC STRUCTURE ")},
        {QStringLiteral("44"), QStringLiteral("BASIC MATHEMATICS & VECTORS ")},
        {QStringLiteral("18"), QStringLiteral("CALORIEMETRY")},
        {QStringLiteral("32"), QStringLiteral("CAPACITORS ")},
        {QStringLiteral("7"), QStringLiteral("CENTRE OF MASS & CONSERVATION OF MOMENTUM ")},
        {QStringLiteral("5"), QStringLiteral("CIRCULAR MOTION")},
        {QStringLiteral("43"), QStringLiteral("COMMUNICATION SYSTEMS & LOGIC GATES ")},
        {QStringLiteral("3"), QStringLiteral("CONSTRAINT RELATIONS ")},
        {QStringLiteral("33"), QStringLiteral("CURRENT ELECTRICITY ")},
        {QStringLiteral("24"), QStringLiteral("DOPPLER'S EFFECT ")},
        {QStringLiteral("11"), QStringLiteral("ELASTICITY")},
        {QStringLiteral("35"), QStringLiteral("ELECTRO MAGNETIC INDUCTION [EMI]")},
        {QStringLiteral("51"), QStringLiteral("ELECTROMAGNETIC WAVES ")},
        {QStringLiteral("31"), QStringLiteral("ELECTROSTATICS ")},
        {QStringLiteral("13"), QStringLiteral("EXPANSION OF SOLIDS & LIQUIDS ")},
        {QStringLiteral("10"), QStringLiteral("FLUID MECHANICS")},
        {QStringLiteral("53"), QStringLiteral("FORCED & DAMPED OSCILLATIONS ")},
        {QStringLiteral("4"), QStringLiteral("FRICTION ")},
        {QStringLiteral("46"), QStringLiteral("GENERAL PHYSICS & DIMENSIONAL ANALYSIS ")},
        {QStringLiteral("9"), QStringLiteral("GRAVITATION")},
        {QStringLiteral("16"), QStringLiteral("HEAT CONDUCTION ")},
        {QStringLiteral("23"), QStringLiteral("INTERFERENCE & BEATS ")},
        {QStringLiteral("1"), QStringLiteral("KINEMATICS ")},
        {QStringLiteral("14"), QStringLiteral("KINETIC THEORY OF GASES ")},
        {QStringLiteral("49"), QStringLiteral("LAWS OF MOTION")},
        {QStringLiteral("54"), QStringLiteral("MAGNETIC MATERIALS AND CLASSICAL MAGNETISM ")},
        {QStringLiteral("34"), QStringLiteral("MAGNETICS ")},
        {QStringLiteral("2"), QStringLiteral("NEWTONS LAWS ")},
        {QStringLiteral("41"), QStringLiteral("NUCLEAR PHYSICS")},
        {QStringLiteral("52"), QStringLiteral("OPTICAL INSTRUMENTS")},
        {QStringLiteral("39"), QStringLiteral("PHOTO ELECTRIC EFFECT ")},
        {QStringLiteral("48"), QStringLiteral("PROPERTIES OF MATTER")},
        {QStringLiteral("19"), QStringLiteral("RADIATION")},
        {QStringLiteral("40"), QStringLiteral("RADIOACTIVITY ")},
        {QStringLiteral("25"), QStringLiteral("REFLECTION : SPHERICAL AND PLANE MIRRORS ")},
        {QStringLiteral("26"), QStringLiteral("REFRACTION : PLANE AND SPHERICAL SURFACES ")},
        {QStringLiteral("8"), QStringLiteral("ROTATIONAL MECHANICS ")},
        {QStringLiteral("17"), QStringLiteral("SECOND LAW OF THERMODYNAMICS ")},
        {QStringLiteral("42"), QStringLiteral("SEMICONDUCTOR AND TRANSISTORS")},
        {QStringLiteral("30"), QStringLiteral("SIMPLE HARMONIC MOTION ")},
        {QStringLiteral("50"), QStringLiteral("SOUND WAVES")},
        {QStringLiteral("22"), QStringLiteral("STATIONARY WAVES [TRANSVERSE & LONGITUDITAL]")},
        {QStringLiteral("12"), QStringLiteral("SURFACE TENSTION AND VISCOSITY")},
        {QStringLiteral("27"), QStringLiteral("THE LENS ")},
        {QStringLiteral("28"), QStringLiteral("THE PRISM")},
        {QStringLiteral("15"), QStringLiteral("THERMODYNAMIC PROCESSES ")},
        {QStringLiteral("21"), QStringLiteral("TRAVELLING WAVES [TRANSVERSE & LONGITUDINAL]")},
        {QStringLiteral("29"), QStringLiteral("WAVE OPTICS ")},
        {QStringLiteral("6"), QStringLiteral("WORK POWER & ENERGY")},
        {QStringLiteral("38"), QStringLiteral("X-RAYS")},
    };
    return rows;
}

const std::vector<ChapterTopicModel>& classType()
{
    // Here the text shown is also the text sent, so rewording a label changes the request too.
    static const std::vector<ChapterTopicModel> rows =
        sameValueAndLabel({"CRASHCOURSE", "REGULARCLASS"});
    return rows;
}

// Value and label differ in these rows: a user who picks "True/False" sends "tf".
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
    // The lambda runs once, on the first call, so the build settings must hold their final class
    // levels by then. A later change to them does not reach this list.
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
    static const std::vector<ChapterTopicModel> rows =
        sameValueAndLabel({"General_Discussion", "PTM_Discussion"});
    return rows;
}

// A linear scan with QString's ==, which neither trims nor folds case: "FRICTION" misses the topic
// "FRICTION " with its closing blank. With duplicate labels the earlier row wins. Check the result
// for null before reading its value.
const ChapterTopicModel* findByLabel(const std::vector<ChapterTopicModel>& rows,
                                     const QString& label)
{
    for (const ChapterTopicModel& row : rows) {
        if (row.label == label)
            return &row;
    }
    return nullptr;
}

QString choiceJson(const QString& value, const QString& label)
{
    // `value` is set before `label` because the text has to show them in that order. This relies
    // on json::Json keeping insertion order; a type that sorts its keys would put `label` first.
    json::Json choice = json::Json::object();
    choice["value"] = json::str(value);
    choice["label"] = json::str(label);
    return QString::fromStdString(
        choice.dump(-1, ' ', false, json::Json::error_handler_t::replace));
}

} // namespace ulvo
