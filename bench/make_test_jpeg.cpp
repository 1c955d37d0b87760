// make_test_jpeg PATH [WIDTH HEIGHT [QUALITY]]: writes the test picture.
#include "TestJpeg.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH [WIDTH HEIGHT [QUALITY]]\n", argv[0]);
        return 2;
    }
    // Width and height count only as a pair: with PATH 800 alone, the 800 is ignored and the
    // picture is 4000 by 3000.
    const int width = argc > 3 ? std::atoi(argv[2]) : 4000;
    const int height = argc > 3 ? std::atoi(argv[3]) : 3000;
    const int quality = argc > 4 ? std::atoi(argv[4]) : 90;
    // Also catches arguments that are not numbers, since atoi turns them into 0. Bad arguments
    // exit with 2, a failed write with 1.
    if (width <= 0 || height <= 0 || quality < 1 || quality > 100) {
        std::fprintf(stderr, "%s: bad size or quality\n", argv[0]);
        return 2;
    }
    if (!bench::WriteTestJpeg(argv[1], width, height, quality)) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
