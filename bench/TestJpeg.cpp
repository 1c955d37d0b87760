/*
 * Builds JPEG inputs for timing a decoder, with libjpeg doing the compression. One writer streams
 * computed rows straight to the file; the other compresses into memory, because it has to cut the
 * finished stream apart before saving it. They share no state. Both install libjpeg's standard
 * error manager, which ends the process on a fatal library error, so a false result covers only
 * the failures tested here.
 */
#include "TestJpeg.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace bench {

bool WriteTestJpeg(const std::string& path, int width, int height, int quality) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;

    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);

    // A fixed xorshift keeps the picture, and so the timings, the same on
    // every run.
    uint32_t state = 2463534242u;
    // Gives -10 to 10. The seed must not be zero, since xorshift would then stay at zero, and the
    // order of calls is part of the picture.
    auto noise = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<int>(state % 21) - 10;
    };
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        const double fy = static_cast<double>(y) / height;
        for (int x = 0; x < width; ++x) {
            const double fx = static_cast<double>(x) / width;
            const double base[3] = {
                128 + 90 * std::sin(6.1 * fx + 2.3 * fy) * std::cos(3.7 * fy),
                128 + 90 * std::sin(4.3 * fy - 1.9 * fx + 1.0),
                128 + 90 * std::cos(5.2 * (fx + fy)) * std::sin(2.9 * fx),
            };
            // Texture in the range JPEG keeps at quality 90: edges every few
            // dozen pixels, as leaves, hair or fabric give.
            const double texture = 24 * std::sin(0.21 * x + 3 * std::sin(0.05 * y)) *
                                   std::sin(0.17 * y + 2 * std::cos(0.04 * x));
            // With these amplitudes v stays between 128 - 90 - 24 - 10 = 4 and 128 + 90 + 24 + 10
            // = 252; the clamp matters once one of them is raised.
            for (int c = 0; c < 3; ++c) {
                const int v = static_cast<int>(base[c] + texture) + noise();
                row[static_cast<std::size_t>(3 * x + c)] =
                    static_cast<unsigned char>(v < 0     ? 0
                                               : v > 255 ? 255
                                                         : v);
            }
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

bool WriteRepeatedScanJpeg(const std::string& path, int width, int height, int repeats) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates one by malloc and sets buffer and size when compression
    // finishes; freeing it is left to the caller.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, 128);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    // Compressed data follows each 0xFF byte with a zero or a restart marker, so the last FF DA is
    // the start of the last scan.
    const std::size_t sos = bytes.rfind("\xFF\xDA");
    if (sos == std::string::npos || bytes.size() < 2)
        return false;
    // The final two bytes are the end marker. For 1000 bytes with sos at 900 the scan is 98 bytes,
    // and 3 repeats give 998 + 294 + 2 = 1294.
    const std::string scan = bytes.substr(sos, bytes.size() - 2 - sos);
    std::string out = bytes.substr(0, bytes.size() - 2);
    for (int i = 0; i < repeats; ++i)
        out += scan;
    out += "\xFF\xD9";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Closing comes first in the expression so that the file is closed even after a short write.
    return std::fclose(f) == 0 && ok;
}

} // namespace bench
