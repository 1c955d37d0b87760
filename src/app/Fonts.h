// Stand-ins for the Windows faces the game's windows name.
#pragma once

namespace quorvale {

// "MS Sans Serif" is rarely installed outside Windows; metric-compatible
// faces keep the texts inside their controls, where fontconfig's choice
// (usually the much wider DejaVu Sans) would cut them.
void InstallFontSubstitutes();

} // namespace quorvale
