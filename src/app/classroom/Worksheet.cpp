/*
 * Turns settings, a seed and a count into the content that the PDF and print code lay out, and
 * opens the files that content is written to. The seed is settled first, because the code, the
 * problems and the example are made from it.
 */
#include "Worksheet.h"

#include "Generator.h"
#include "Levels.h"
#include "Random.h"
#include "SheetCode.h"
#include "TranslationContext.h"

namespace quorvale {

namespace {

constexpr TranslationContext Tr{"Worksheet"};

} // namespace

WorksheetContent SheetContent(const Settings& settings, std::optional<uint64_t> seed, int count) {
    WorksheetContent content;
    content.Used = settings;
    content.Seed = ChosenSeed(seed);
    // The code carries the count, so a sheet typed in plays as one set of its length.
    content.Code = MakeSheetCode({content.Seed, settings.OpsAllowed, settings.MaxVal, count})
                       .value_or(std::string());
    content.Level = LevelOf(settings);
    try {
        MersenneRandom random(content.Seed);
        content.Problems = DrawWorksheet(settings.OpsAllowed, settings.MaxVal, count, random);
        // Takes the seed, not random, so its draw does not carry on from the problems'.
        content.Example = DrawExample(settings.OpsAllowed, settings.MaxVal, content.Seed);
    } catch (const GenerationError&) {
        throw SheetError(
            Tr(QT_TRANSLATE_NOOP("Worksheet", "no problem can be made with these operations and a "
                                              "Max Value of %1"))
                .arg(settings.MaxVal));
    }
    return content;
}

void OpenSheetFiles(OutputFile& sheet, OutputFile* key) {
    // Opened first: the key's Open is given this file's identity to refuse the same file.
    sheet.Open();
    if (key)
        key->Open({sheet.Identity()},
                  Tr(QT_TRANSLATE_NOOP("Worksheet", "it is the same file as the sheet %1"))
                      .arg(sheet.ShownName()));
}

} // namespace quorvale
