// Stand-ins for the Windows faces the game's windows name.
#pragma once

#include <QFont>
#include <QString>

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
// The face the windows really get for "MS Sans Serif": the first installed
// of the same stand-ins, found once. Asking for it by name spares every font
// look-up the search for a face that is not there.
QString InterfaceFamily();

// Whether a face of that family is installed, from the same one list.
bool FamilyInstalled(const QString& family);

// The interface face at a size in points (or, with InterfacePixelFont, in
// pixels), bold or not, with a horizontal stretch in percent. Each distinct
// font is made once and the same QFont handed out after that.
QFont InterfaceFont(int points, bool bold = false, int stretch = QFont::Unstretched);
QFont InterfacePixelFont(int pixels, bool bold = false);

} // namespace quorvale
