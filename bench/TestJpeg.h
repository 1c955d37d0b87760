// A photo-like test picture written with libjpeg: smooth colour fields,
// some texture and a little noise, so that decoding costs what a real
// camera picture of that size costs.
#pragma once

#include <string>

namespace bench {

// Writes a width x height baseline JPEG (4:2:0, the libjpeg default) at the
// given quality to path. Returns false when the file cannot be written.
bool WriteTestJpeg(const std::string& path, int width, int height, int quality);

// Writes a flat grey progressive JPEG (libjpeg's own progression), with its
// last scan repeated `repeats` times more: a few hundred kilobytes that
// cost the decoder a whole pass over the picture per repeat.
bool WriteRepeatedScanJpeg(const std::string& path, int width, int height, int repeats);

} // namespace bench
