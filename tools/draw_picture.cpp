// Draws one cheerful reward picture (400 x 300 JPEG) from a style name and a
// seed, so the game's pictures are made at build time rather than stored.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <jpeglib.h> // after <cstdio>: it needs FILE and size_t
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// Paints a picture on an oversized grid of colour samples and saves it as a JPEG. main seeds one
// Dice, passes it with a fresh Canvas to the draw function for the chosen style, and then has the
// canvas written out. Each draw function works from back to front: a gradient first, then shapes
// that cover what lies under them. The shapes all end in Canvas::Fill, and WriteJpeg averages the
// samples into pixels. The draws share one random sequence, so adding or removing a draw changes
// everything random that comes after it.
constexpr int Width = 400;
constexpr int Height = 300;
// Drawn at twice the size and averaged down, which smooths every edge.
constexpr int Scale = 2;
constexpr double Pi = 3.14159265358979323846;

struct Colour {
    double r, g, b;
};

Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

const Colour Palette[] = {
    {0.95, 0.26, 0.21}, {1.00, 0.76, 0.03}, {0.30, 0.69, 0.31}, {0.13, 0.59, 0.95},
    {0.61, 0.15, 0.69}, {1.00, 0.60, 0.00}, {0.91, 0.12, 0.39}, {0.00, 0.74, 0.83},
};

// Only the raw generator output is used: the standard distributions may give
// other numbers with another library, and the pictures should not change.
class Dice {
  public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    // The generator gives 32 bits, so dividing by 2^32 keeps the result from lo up to but not
    // including hi. An output of 2147483648 is one half, so Uniform(10, 28) gives 19.
    double Uniform(double lo, double hi) {
        return lo + (hi - lo) * (static_cast<double>(engine_()) / 4294967296.0);
    }
    // Eight colours divide the generator's range evenly, so the remainder favours none of them.
    Colour Bright() { return Palette[engine_() % std::size(Palette)]; }

  private:
    std::mt19937 engine_;
};

struct Point {
    double x, y;
};

class Canvas {
  public:
    // The 800 x 600 samples start black; each draw function covers them all with a gradient before
    // anything else.
    Canvas() : pixels_(static_cast<std::size_t>(Width * Scale * Height * Scale)) {}

    // Coordinates are in picture pixels; inside() is asked per fine sample.
    void Fill(double x0, double y0, double x1, double y1, Colour c,
              const std::function<bool(double, double)>& inside, double alpha = 1.0) {
        // Clamping to the grid lets shapes run over the border, and a box wholly outside leaves
        // the loops empty. The box must enclose the shape, since samples beyond it are never asked
        // about.
        const int fx0 = std::max(0, static_cast<int>(std::floor(x0 * Scale)));
        const int fy0 = std::max(0, static_cast<int>(std::floor(y0 * Scale)));
        const int fx1 = std::min(Width * Scale - 1, static_cast<int>(std::ceil(x1 * Scale)));
        const int fy1 = std::min(Height * Scale - 1, static_cast<int>(std::ceil(y1 * Scale)));
        for (int fy = fy0; fy <= fy1; ++fy)
            for (int fx = fx0; fx <= fx1; ++fx) {
                // The test is made at the middle of a sample: fine columns 0 and 1 ask about x =
                // 0.25 and x = 0.75, both in picture pixel 0.
                const double x = (fx + 0.5) / Scale;
                const double y = (fy + 0.5) / Scale;
                if (inside(x, y)) {
                    Colour& p = At(fx, fy);
                    p = Mix(p, c, alpha);
                }
            }
    }

    // Overwrites every sample instead of blending, so it has to come before the shapes. The
    // divisor is the last row's index, which makes that row exactly the bottom colour.
    void Gradient(Colour top, Colour bottom) {
        for (int fy = 0; fy < Height * Scale; ++fy)
            for (int fx = 0; fx < Width * Scale; ++fx)
                At(fx, fy) = Mix(top, bottom, static_cast<double>(fy) / (Height * Scale - 1));
    }

    void Circle(Point c, double r, Colour colour, double alpha = 1.0) {
        Fill(
            c.x - r, c.y - r, c.x + r, c.y + r, colour,
            [=](double x, double y) { return Sq(x - c.x) + Sq(y - c.y) <= r * r; }, alpha);
    }

    void Ellipse(Point c, double rx, double ry, Colour colour) {
        Fill(c.x - rx, c.y - ry, c.x + rx, c.y + ry, colour,
             [=](double x, double y) { return Sq((x - c.x) / rx) + Sq((y - c.y) / ry) <= 1.0; });
    }

    // Even-odd rule, so stars with crossing edges still fill.
    void Polygon(const std::vector<Point>& pts, Colour colour, double alpha = 1.0) {
        // The box starts inside out so that the points can only open it. With no points it stays
        // that way and Fill paints nothing.
        double x0 = Width, y0 = Height, x1 = 0, y1 = 0;
        for (const Point& p : pts) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        // Holding pts by reference is enough, because Fill calls the test only while it runs and
        // does not keep it.
        Fill(
            x0, y0, x1, y1, colour,
            [&pts](double x, double y) {
                bool in = false;
                // j trails i by one and starts at the last point, so the closing edge is tested
                // too.
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Point& a = pts[i];
                    const Point& b = pts[j];
                    // Flips for each edge crossed to the right of the sample. The first half also
                    // rules out level edges, which would divide by zero. For an edge from (0,0) to
                    // (10,10) and y = 4 the crossing is at x = 4, so x = 3 flips and x = 5 does
                    // not.
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                        in = !in;
                }
                return in;
            },
            alpha);
    }

    void Line(Point a, Point b, double width, Colour colour) {
        const double half = width / 2;
        Fill(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
             std::max(a.y, b.y) + half, colour, [=](double x, double y) {
                 const double dx = b.x - a.x, dy = b.y - a.y;
                 const double len2 = dx * dx + dy * dy;
                 // t is the place on the segment nearest to the sample, and clamping it gives the
                 // line round ends. From (0,0) to (10,0) with width 4, the sample (11.5,0) clamps
                 // to t = 1, lies 1.5 from the end and is filled. A line of no length becomes a
                 // disc.
                 const double t =
                     len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0)
                              : 0.0;
                 return Sq(x - (a.x + t * dx)) + Sq(y - (a.y + t * dy)) <= half * half;
             });
    }

    void Star(Point c, double outer, double inner, double turn, Colour colour) {
        std::vector<Point> pts;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? inner : outer;
            // The ten corners are 36 degrees apart, outer and inner in turn. As y grows downwards,
            // the quarter turn back puts the first outer corner at the top when turn is 0.
            const double a = turn - Pi / 2 + i * Pi / 5;
            pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
        Polygon(pts, colour);
    }

    void Rectangle(Point c, double w, double h, double turn, Colour colour) {
        const double cs = std::cos(turn), sn = std::sin(turn);
        std::vector<Point> pts;
        // The corners go round the outline in order; swapping two would cross the edges and leave
        // gaps under the even-odd rule.
        for (auto [u, v] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            pts.push_back(
                {c.x + u * w / 2 * cs - v * h / 2 * sn, c.y + u * w / 2 * sn + v * h / 2 * cs});
        Polygon(pts, colour);
    }

    // A round yellow face with a wide smile.
    void Smiley(Point c, double r) {
        // This darker disc is 3 pixels larger, so a rim of it remains as the outline.
        Circle(c, r + 3, {0.35, 0.22, 0.05});
        Circle(c, r, {1.0, 0.85, 0.1});
        Ellipse({c.x - r * 0.35, c.y - r * 0.25}, r * 0.11, r * 0.18, {0.2, 0.12, 0.05});
        Ellipse({c.x + r * 0.35, c.y - r * 0.25}, r * 0.11, r * 0.18, {0.2, 0.12, 0.05});
        // The mouth is 24 short lines along an arc from 27 to 153 degrees, which lies below the
        // centre because y grows downwards. Each starts where the last ended, and their round ends
        // close the joints.
        for (int i = 0; i < 24; ++i) {
            const double a0 = Pi * (0.15 + 0.7 * i / 24.0);
            const double a1 = Pi * (0.15 + 0.7 * (i + 1) / 24.0);
            Line({c.x + r * 0.6 * std::cos(a0), c.y + r * 0.6 * std::sin(a0)},
                 {c.x + r * 0.6 * std::cos(a1), c.y + r * 0.6 * std::sin(a1)}, r * 0.1,
                 {0.2, 0.12, 0.05});
        }
        Circle({c.x - r * 0.55, c.y + r * 0.2}, r * 0.13, {1.0, 0.55, 0.45}, 0.6);
        Circle({c.x + r * 0.55, c.y + r * 0.2}, r * 0.13, {1.0, 0.55, 0.45}, 0.6);
    }

    // Returns false when the file cannot be opened or closed; libjpeg's standard handler ends the
    // program on its own errors.
    bool WriteJpeg(const std::string& path) const {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (!out)
            return false;
        jpeg_compress_struct cinfo{};
        jpeg_error_mgr jerr{};
        cinfo.err = jpeg_std_error(&jerr); // a build tool may stop on the first error
        jpeg_create_compress(&cinfo);
        jpeg_stdio_dest(&cinfo, out);
        cinfo.image_width = Width;
        cinfo.image_height = Height;
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        // The defaults depend on in_color_space, so that is set before, and they reset the
        // quality, so that is set after.
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, 90, TRUE);
        jpeg_start_compress(&cinfo, TRUE);
        std::vector<JSAMPLE> row(static_cast<std::size_t>(Width * 3));
        // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
        while (cinfo.next_scanline < cinfo.image_height) {
            const int y = static_cast<int>(cinfo.next_scanline);
            for (int x = 0; x < Width; ++x) {
                Colour sum{0, 0, 0};
                for (int sy = 0; sy < Scale; ++sy)
                    for (int sx = 0; sx < Scale; ++sx) {
                        const Colour& p = pixels_[Index(x * Scale + sx, y * Scale + sy)];
                        sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b};
                    }
                // Each pixel is the mean of its four samples: two white and two black give 0.5,
                // which Byte rounds to 128.
                const double n = Scale * Scale;
                row[static_cast<std::size_t>(x * 3)] = Byte(sum.r / n);
                row[static_cast<std::size_t>(x * 3 + 1)] = Byte(sum.g / n);
                row[static_cast<std::size_t>(x * 3 + 2)] = Byte(sum.b / n);
            }
            JSAMPROW rows[] = {row.data()};
            jpeg_write_scanlines(&cinfo, rows, 1);
        }
        jpeg_finish_compress(&cinfo);
        jpeg_destroy_compress(&cinfo);
        // Buffered data may reach the disk only here, so a failed close counts as a failed write.
        return std::fclose(out) == 0;
    }

  private:
    static double Sq(double v) { return v * v; }
    static JSAMPLE Byte(double v) {
        return static_cast<JSAMPLE>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    }
    // Has no range check: callers must keep fx and fy within the fine grid, as Fill does by
    // clamping.
    static std::size_t Index(int fx, int fy) {
        return static_cast<std::size_t>(fy) * (Width * Scale) + static_cast<std::size_t>(fx);
    }
    Colour& At(int fx, int fy) { return pixels_[Index(fx, fy)]; }

    std::vector<Colour> pixels_;
};

void DrawStars(Canvas& c, Dice& dice) {
    c.Gradient({0.05, 0.07, 0.30}, {0.35, 0.10, 0.45});
    for (int i = 0; i < 120; ++i)
        c.Circle({dice.Uniform(0, Width), dice.Uniform(0, Height)}, dice.Uniform(0.5, 1.6),
                 {1, 1, 0.9}, dice.Uniform(0.4, 1.0));
    for (int i = 0; i < 14; ++i) {
        const double r = dice.Uniform(10, 28);
        c.Star({dice.Uniform(20, Width - 20), dice.Uniform(20, Height - 20)}, r, r * 0.45,
               dice.Uniform(0, Pi), Mix(dice.Bright(), {1, 1, 1}, 0.3));
    }
    // A dark star, slightly larger and 8 pixels lower, goes first so that its edge shows as a
    // shadow under the gold one.
    c.Star({Width / 2.0, Height / 2.0 + 8}, 95, 42, 0, {0.55, 0.35, 0.0});
    c.Star({Width / 2.0, Height / 2.0}, 90, 40, 0, {1.0, 0.84, 0.0});
    c.Star({Width / 2.0, Height / 2.0}, 60, 27, 0, {1.0, 0.93, 0.4});
}

void DrawConfetti(Canvas& c, Dice& dice) {
    c.Gradient({1.0, 0.97, 0.86}, {1.0, 0.88, 0.70});
    for (int i = 0; i < 220; ++i) {
        const Point at{dice.Uniform(-5, Width + 5), dice.Uniform(-5, Height + 5)};
        // The index picks the shape, not the dice, so 74 of the 220 pieces are always discs.
        if (i % 3 == 0)
            c.Circle(at, dice.Uniform(3, 6), dice.Bright());
        else
            c.Rectangle(at, dice.Uniform(6, 14), dice.Uniform(3, 6), dice.Uniform(0, Pi),
                        dice.Bright());
    }
    // Streamers: zig-zag ribbons from the top corners.
    for (int s = 0; s < 6; ++s) {
        const Colour colour = dice.Bright();
        // Starts above the picture, and eight steps of 30 bring the ribbon down to y = 230.
        Point prev{dice.Uniform(0, Width), -10};
        for (int k = 0; k < 8; ++k) {
            const Point next{prev.x + dice.Uniform(-40, 40), prev.y + 30};
            c.Line(prev, next, 5, colour);
            prev = next;
        }
    }
    c.Smiley({Width / 2.0, Height / 2.0}, 80);
}

void DrawBalloons(Canvas& c, Dice& dice) {
    c.Gradient({0.45, 0.75, 1.0}, {0.85, 0.95, 1.0});
    for (int i = 0; i < 5; ++i) {
        // A cloud is five overlapping discs from 28 left to 28 right of this point, every second
        // one 8 higher.
        const Point cloud{dice.Uniform(0, Width), dice.Uniform(20, Height - 60)};
        for (int k = 0; k < 5; ++k)
            c.Circle({cloud.x + k * 14 - 28, cloud.y + (k % 2) * -8}, 16, {1, 1, 1}, 0.85);
    }
    c.Polygon({{0, Height}, {0, Height - 40}, {Width, Height - 60}, {Width, Height}},
              {0.35, 0.75, 0.30});
    for (int i = 0; i < 9; ++i) {
        const Point top{35 + i * 41 + dice.Uniform(-10, 10), dice.Uniform(50, 150)};
        const double rx = dice.Uniform(22, 30);
        const double ry = rx * 1.25;
        const Point knot{top.x, top.y + ry};
        Point prev = knot;
        for (int k = 1; k <= 10; ++k) {
            // Adding i shifts the wave, so neighbouring strings do not sway alike; each hangs 90
            // pixels below its knot.
            const Point next{knot.x + std::sin(k * 0.9 + i) * 5, knot.y + k * 9};
            c.Line(prev, next, 1.5, {0.3, 0.3, 0.3});
            prev = next;
        }
        const Colour colour = dice.Bright();
        // Drawn after the string and before the balloon, so the knot hides the string's start and
        // the balloon hides the knot's tip.
        c.Polygon({{knot.x, knot.y - 2}, {knot.x - 5, knot.y + 6}, {knot.x + 5, knot.y + 6}},
                  colour);
        c.Ellipse(top, rx, ry, colour);
        c.Ellipse({top.x - rx * 0.35, top.y - ry * 0.4}, rx * 0.18, ry * 0.22,
                  Mix(colour, {1, 1, 1}, 0.7));
    }
}

void DrawSunburst(Canvas& c, Dice& dice) {
    c.Gradient({1.0, 0.80, 0.25}, {1.0, 0.55, 0.15});
    const Point centre{Width / 2.0, Height / 2.0};
    const int rays = 18;
    // Painting every second of the 18 sectors leaves gaps of equal width, which needs an even
    // number of rays. Their length of 600 carries them well past the corners, 250 from the centre.
    for (int i = 0; i < rays; i += 2) {
        const double a0 = 2 * Pi * i / rays, a1 = 2 * Pi * (i + 1) / rays;
        c.Polygon({centre,
                   {centre.x + 600 * std::cos(a0), centre.y + 600 * std::sin(a0)},
                   {centre.x + 600 * std::cos(a1), centre.y + 600 * std::sin(a1)}},
                  {1.0, 0.93, 0.55}, 0.7);
    }
    for (int i = 0; i < 40; ++i) {
        const double r = dice.Uniform(4, 9);
        c.Star({dice.Uniform(0, Width), dice.Uniform(0, Height)}, r, r * 0.5, dice.Uniform(0, Pi),
               dice.Bright());
    }
    c.Smiley(centre, 95);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s stars|confetti|balloons|sunburst SEED OUT.jpg\n", argv[0]);
        return 2;
    }
    const std::string_view style = argv[1];
    // Text that does not begin with a number gives seed 0.
    Dice dice(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
    Canvas canvas;
    if (style == "stars")
        DrawStars(canvas, dice);
    else if (style == "confetti")
        DrawConfetti(canvas, dice);
    else if (style == "balloons")
        DrawBalloons(canvas, dice);
    else if (style == "sunburst")
        DrawSunburst(canvas, dice);
    else {
        std::fprintf(stderr, "%s: unknown style '%s'\n", argv[0], argv[1]);
        return 2;
    }
    // Written beside the target and renamed, so a failed run leaves no half picture.
    const std::string out = argv[3];
    const std::string part = out + ".part";
    // std::filesystem's rename replaces an older file on Windows too.
    std::error_code failed;
    // The rename runs only after a complete write and reports through failed instead of throwing,
    // so both kinds of failure meet in the check below.
    if (canvas.WriteJpeg(part))
        std::filesystem::rename(part, out, failed);
    else
        failed = std::make_error_code(std::errc::io_error);
    if (failed) {
        std::fprintf(stderr, "%s: %s\n", out.c_str(), failed.message().c_str());
        // The result is ignored, since there may be no part file if it could not be opened.
        std::remove(part.c_str());
        return 1;
    }
    return 0;
}
