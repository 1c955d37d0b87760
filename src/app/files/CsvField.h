// A text field of a CSV file as RFC 4180 writes it, for the reports the
// game exports (the record of play, the class report). Numbers the program
// formats itself are written as they are, never through here.
#pragma once

#include <QString>

namespace quorvale {

// Whether a spreadsheet would take the text for a formula (or a sign that
// starts one) rather than text.
inline bool CouldRunAsFormula(const QString& text) {
    static const QString starts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && starts.contains(text.front());
}

// Text that could run as a formula gets a leading ' (so a spreadsheet shows
// it as text); quoted when it holds a comma, a quote or a line break,
// quotes doubled.
inline QString CsvField(QString text) {
    if (CouldRunAsFormula(text))
        text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
               QLatin1Char('"');
    return text;
}

} // namespace quorvale
