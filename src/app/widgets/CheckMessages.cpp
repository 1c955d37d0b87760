/*
 * Decodes an answer-check message from Windows-1252, cuts it into lines and looks up each line in
 * the translations under the context "Scoring". The English text itself is the lookup key, so the
 * table below only names the keys for extraction and for comparison with the engine's constants at
 * compile time.
 */
#include "CheckMessages.h"

#include "OpText.h"
#include "Scoring.h"

#include <QCoreApplication>
#include <QStringList>
#include <string_view>

namespace quorvale {

namespace {

// The engine's texts, named here for the translators' tools; each must be
// the engine's own to the letter.
constexpr const char* CheckTexts[] = {
    QT_TRANSLATE_NOOP("Scoring", "Oh no, I'm not going to fill in those blanks for you!"),
    QT_TRANSLATE_NOOP("Scoring", "Sorry, each variable must occur exactly one time"),
    QT_TRANSLATE_NOOP("Scoring", "Sorry"),
    QT_TRANSLATE_NOOP("Scoring", "Hey! No extra credit for solving twice!"),
    QT_TRANSLATE_NOOP("Scoring", "You got it!"),
    QT_TRANSLATE_NOOP("Scoring", "Correct, but only half credit for multiple guesses"),
    QT_TRANSLATE_NOOP("Scoring",
                      "Nice try on this set of problems, but I'm sure you can do better."),
};
// A reworded engine message stops the build here instead of silently losing its translation.
static_assert(std::string_view(CheckTexts[0]) == BlanksMsg);
static_assert(std::string_view(CheckTexts[1]) == RepeatMsg);
static_assert(std::string_view(CheckTexts[2]) == WrongMsg);
static_assert(std::string_view(CheckTexts[3]) == TwiceMsg);
static_assert(std::string_view(CheckTexts[4]) == FirstTryMsg);
static_assert(std::string_view(CheckTexts[5]) == HalfMsg);
static_assert(std::string_view(CheckTexts[6]) == NiceTryMsg);

} // namespace

QString CheckMessageText(const std::string& message) {
    // Only single lines are keys: "A\rB" is looked up as "A" and "B", and a line without a
    // translation comes back unchanged.
    QStringList lines = FromCp1252(message).split(QLatin1Char('\r'));
    for (QString& line : lines)
        line = QCoreApplication::translate("Scoring", line.toUtf8().constData());
    return lines.join(QLatin1Char('\n'));
}

} // namespace quorvale
