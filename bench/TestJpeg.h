// A photo-like test picture written with libjpeg: smooth colour fields,
// some texture and a little noise, so that decoding costs what a real
// camera picture of that size costs.
#pragma once

#include <string>

namespace bench {

// Writes a width x height baseline JPEG (4:2:0, the libjpeg default) at the
// given quality to path. Returns false when the file cannot be written.
bool WriteTestJpeg(const std::string& path, int width, int height, int quality);

} // namespace bench
