#include "StartSeed.h"

#include "Random.h"
#include "U_Quorvale.h"

namespace quorvale {

uint64_t UseStartSeed(const StartOptions& start) {
    const uint64_t seed = ChosenSeed(start.Seed);
    SetStartSeed(seed);
    return seed;
}

void ShowStartSeed(QWidget* mainWindow, uint64_t seed) {
    if (auto* form = qobject_cast<TForm1*>(mainWindow))
        form->ShowStartCode(seed);
}

} // namespace quorvale
