// Stand-ins for the Windows faces the game's windows name.
#pragma once

#include <QFont>

namespace quorvale {

// "MS Sans Serif" is rarely installed outside Windows; metric-compatible
// faces keep the texts inside their controls, where fontconfig's choice
// (usually the much wider DejaVu Sans) would cut them.
void InstallFontSubstitutes();

// The face that stands in for the reward dialog's "PT Broad Tip": Comic
// Neue Bold, an informal marker-pen lettering made for legibility, with
// open, child-friendly letter shapes like the broad-nib face it replaces.
// DejaVu Sans Bold when Comic Neue is not installed either.
QFont CheeringStandIn();

} // namespace quorvale
