// Measuring a text against the room a window gives it, in every language
// the program ships, for the text-fit tests of the windows.
#pragma once

#include "Translations.h"

#include <QString>
#include <QtTest>

namespace quorvale::testing {

// Empty when the text fits its room, else a line naming what does not fit.
inline QString Fault(const QString& what, const QString& text, int needed, int room) {
    if (needed <= room)
        return {};
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(what, text).arg(needed).arg(room);
}

// The rows of a data function: one a language, English first when asked.
inline void LanguageRows(bool withEnglish = true) {
    QTest::addColumn<QString>("language");
    if (withEnglish)
        QTest::newRow("English") << QStringLiteral("en");
    for (const QString& l : quorvale::ShippedLanguages())
        QTest::newRow(qPrintable(l)) << l;
}

} // namespace quorvale::testing
