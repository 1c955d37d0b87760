/*
 * Turns a level's index into text in the player's language. LevelDescription builds on LevelName
 * and adds the operators and the largest value from Levels; both give an empty string for an index
 * past the end of that table.
 */
#include "LevelNames.h"

#include "Levels.h"

#include <QCoreApplication>
#include <QStringList>
#include <iterator>

namespace quorvale {

QString LevelName(std::size_t level) {
    static const char* const names[] = {QT_TRANSLATE_NOOP("Levels", "Starter"),
                                        QT_TRANSLATE_NOOP("Levels", "Explorer"),
                                        QT_TRANSLATE_NOOP("Levels", "Master")};
    // Names are matched to levels by position, so a level added without a name stops the build
    // here.
    static_assert(std::size(names) == Levels.size());
    return level < Levels.size() ? QCoreApplication::translate("Levels", names[level]) : QString();
}

QString LevelDescription(std::size_t level) {
    if (level >= Levels.size())
        return {};
    QStringList ops;
    // Ops "+-x" is shown as "+ - ×".
    for (char typed : Levels[level].Ops)
        ops << (typed == 'x'   ? QStringLiteral("×")
                : typed == '/' ? QStringLiteral("÷")
                               : QString(QLatin1Char(typed)));
    return QCoreApplication::translate("Levels", "%1 — operations %2, numbers up to %3")
        .arg(LevelName(level), ops.join(QLatin1Char(' ')))
        .arg(Levels[level].MaxVal);
}

} // namespace quorvale
