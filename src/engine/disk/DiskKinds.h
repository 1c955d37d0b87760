// Inside the disk layer only: the kind of file a stat mode tells.
#pragma once

#include "OutsideFile.h"

namespace quorvale {

FileKind KindOfMode(unsigned mode);

} // namespace quorvale
