#pragma once

#include <QString>

#include <ostream>

// Failure messages show texts as texts, not as arrays of code units. Found by argument-dependent
// lookup, so it stands in QString's own (the global) namespace.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
