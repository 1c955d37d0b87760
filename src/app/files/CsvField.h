// A field of a CSV file as RFC 4180 writes it, for the reports the game
// exports (the record of play, the class report).
#pragma once

#include <QString>

namespace quorvale {

// Quoted when it holds a comma, a quote or a line break; quotes doubled.
inline QString CsvField(QString text) {
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
               QLatin1Char('"');
    return text;
}

} // namespace quorvale
