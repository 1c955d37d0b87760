// The player's own folders (settings, the record of play): made private.
#pragma once

#include <QString>

namespace quorvale {

// Makes folder for the player alone (mode 0700), its missing parents as the
// umask makes them; true when it is a folder afterwards, made now or before.
// Works on the name's bytes, so a folder named in another encoding is that
// very folder.
bool MakePrivateFolder(const QString& folder);

} // namespace quorvale
