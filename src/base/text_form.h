#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace ulvo::text {

// Pieces of the slices' readable text forms: "Name(field: value, other: value)".
inline QString of(const QString& v)
{
    return v;
}
inline QString of(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
inline QString of(std::int64_t v)
{
    return QString::number(v);
}
inline QString of(int v)
{
    return QString::number(v);
}
inline QString of(const QStringList& v)
{
    return QStringLiteral("[") + v.join(QStringLiteral(", ")) + QStringLiteral("]");
}

// A list of records, each shown by its type name (records have no text form of their own).
template <typename List> QString ofRecords(const List& items, const char* typeName)
{
    QStringList parts;
    for (std::size_t i = 0; i < items.size(); ++i)
        parts << QString::fromLatin1(typeName);
    return of(parts);
}

inline QString record(const char* typeName)
{
    return QString::fromLatin1(typeName);
}

// Joins "field: value" pairs into "Name(a: 1, b: 2)".
inline QString form(const char* name, std::initializer_list<std::pair<const char*, QString>> fields)
{
    QStringList parts;
    for (const auto& [field, value] : fields)
        parts << QString::fromLatin1(field) + QStringLiteral(": ") + value;
    return QString::fromLatin1(name) + QStringLiteral("(") + parts.join(QStringLiteral(", ")) +
           QStringLiteral(")");
}

} // namespace ulvo::text
