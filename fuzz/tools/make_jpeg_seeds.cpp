// Writes the JPEG seed corpus for fuzz_jpeg into the folder given as the
// only argument: tiny pictures of every kind the reward dialog meets, made
// with libjpeg's own compressor so that no binary file is kept in the tree.
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace {

struct Seed {
    const char* name;
    int width;
    int height;
    J_COLOR_SPACE input;  // what the pixel rows hold
    J_COLOR_SPACE stored; // what the file stores
    bool progressive = false;
    bool arithmetic = false;
    bool optimize = false;
    bool adobeMarker = true; // only meaningful for CMYK and YCCK
    int restartRows = 0;
    int quality = 75;
    bool fullChroma = false; // 4:4:4 instead of libjpeg's 4:2:0
};

int Components(J_COLOR_SPACE space) {
    return space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
}

bool Write(const std::string& folder, const Seed& s) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    const std::string path = folder + "/" + s.name + ".jpg";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::perror(path.c_str());
        return false;
    }
    jpeg_stdio_dest(&c, out);
    c.image_width = static_cast<JDIMENSION>(s.width);
    c.image_height = static_cast<JDIMENSION>(s.height);
    c.input_components = Components(s.input);
    c.in_color_space = s.input;
    jpeg_set_defaults(&c);
    jpeg_set_colorspace(&c, s.stored);
    jpeg_set_quality(&c, s.quality, TRUE);
    c.arith_code = s.arithmetic ? TRUE : FALSE;
    c.optimize_coding = s.optimize ? TRUE : FALSE;
    c.restart_in_rows = s.restartRows;
    if (!s.adobeMarker)
        c.write_Adobe_marker = FALSE;
    if (s.fullChroma)
        for (int i = 0; i < c.num_components; ++i)
            c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    if (s.progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);

    // A few colour blocks and a gradient, so every coefficient kind occurs.
    const int n = c.input_components;
    std::vector<JSAMPLE> row(static_cast<std::size_t>(s.width * n));
    while (c.next_scanline < c.image_height) {
        const int y = static_cast<int>(c.next_scanline);
        for (int x = 0; x < s.width; ++x)
            for (int k = 0; k < n; ++k)
                row[static_cast<std::size_t>(x * n + k)] =
                    static_cast<JSAMPLE>(((x / 4 + k) % 2) * 160 + (x * 7 + y * 5 + k * 50) % 96);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return std::fclose(out) == 0;
}

} // namespace

namespace {

// Copies the picture at from to to with its last scan (from the last SOS
// marker up to EOI) repeated times more.
bool RepeatLastScan(const std::string& from, const std::string& to, int times) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in)
        return false;
    std::string bytes;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        bytes.append(buffer, n);
    std::fclose(in);
    const std::size_t sos = bytes.rfind("\xFF\xDA");
    if (sos == std::string::npos || bytes.size() < 2 ||
        bytes.compare(bytes.size() - 2, 2, "\xFF\xD9"))
        return false;
    const std::string scan = bytes.substr(sos, bytes.size() - 2 - sos);
    std::string out = bytes.substr(0, bytes.size() - 2);
    for (int i = 0; i < times; ++i)
        out += scan;
    out += "\xFF\xD9";
    std::FILE* f = std::fopen(to.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::vector<Seed> seeds;
    seeds.push_back(
        {"baseline_444_odd", 17, 9, JCS_RGB, JCS_YCbCr, false, false, true, true, 0, 90, true});
    seeds.push_back({"progressive", 24, 16, JCS_RGB, JCS_YCbCr, true});
    seeds.push_back({"grey", 16, 8, JCS_GRAYSCALE, JCS_GRAYSCALE});
    seeds.push_back({"grey_progressive", 8, 24, JCS_GRAYSCALE, JCS_GRAYSCALE, true});
    seeds.push_back({"cmyk_adobe", 16, 16, JCS_CMYK, JCS_CMYK});
    seeds.push_back({"cmyk_plain", 16, 16, JCS_CMYK, JCS_CMYK, false, false, false, false});
    seeds.push_back({"ycck_progressive", 16, 16, JCS_CMYK, JCS_YCCK, true});
    seeds.push_back({"arithmetic", 16, 16, JCS_RGB, JCS_YCbCr, false, true});
    seeds.push_back({"restart_markers", 16, 32, JCS_RGB, JCS_YCbCr, false, false, false, true, 1});
    seeds.push_back({"rgb_stored", 8, 8, JCS_RGB, JCS_RGB});
    // Last: the build takes this file as the sign that the whole set is there.
    seeds.push_back({"baseline", 16, 16, JCS_RGB, JCS_YCbCr});
    for (const Seed& s : seeds)
        if (!Write(argv[1], s))
            return 1;
    // The progressive seed with its last scan repeated: what the decoder's
    // work bound refuses.
    return RepeatLastScan(std::string(argv[1]) + "/progressive.jpg",
                          std::string(argv[1]) + "/repeated_scan.jpg", 3)
               ? 0
               : 1;
}
