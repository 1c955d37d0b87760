#include "StartSeed.h"

#include "Random.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace quorvale {

uint64_t UseStartSeed(const StartOptions& start) {
    const uint64_t seed = ChosenSeed(start.Seed);
    SetStartSeed(seed);
    return seed;
}

void ShowStartSeed(QWidget* mainWindow, uint64_t seed) {
    auto* line = mainWindow ? mainWindow->findChild<QLabel*>(QStringLiteral("ProbLbl")) : nullptr;
    if (!line)
        return;
    line->setToolTip(QCoreApplication::translate("StartSeed",
                                                 "Seed %1: start Quorvale with --seed %1 and the "
                                                 "same options to get the same problems in the "
                                                 "same order.")
                         .arg(seed));
}

} // namespace quorvale
