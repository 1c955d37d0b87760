// Helpers shared by the engine tests: operator sets written briefly,
// whether an equation holds in every group of a problem, and a private
// folder with files put into it byte for byte.
#pragma once

#include "Evaluate.h"
#include "Operators.h"
#include "ProfileFile.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvale::testing_support {

// A text written with LF line ends, as a new settings file has it on this
// platform (CR LF on Windows).
inline std::string NativeLines(std::string_view lf) {
    std::string out;
    for (char c : lf) {
        if (c == '\n')
            out += NativeLineEnd;
        else
            out += c;
    }
    return out;
}

// The set of the given operators.
inline OpSet OpsOf(std::initializer_list<OpChar> ops) {
    OpSet s;
    for (OpChar c : ops)
        s.Insert(c);
    return s;
}

// Bit i of mask allows the operator at position i of OpChars.
inline OpSet OpsFromMask(int mask) {
    OpSet s;
    for (int i = 0; i < 4; ++i)
        if (mask & (1 << i))
            s.Insert(OpChars[static_cast<std::size_t>(i)]);
    return s;
}

// Whether row `arrangement` (1..24) with pair `pair` (0..15) solves all four groups.
inline bool HoldsEverywhere(const ProblemValues& v, int arrangement, int pair) {
    for (int g = 1; g <= 4; ++g) {
        OpChar op1 = 0, op2 = 0;
        int32_t result = 0;
        if (!TestGroup(v, g, arrangement, pair, op1, op2, result))
            return false;
    }
    return true;
}

// A new, empty folder in the system's temporary folder, its name begun with
// prefix.
inline std::string MakeTempFolder(const std::string& prefix) {
    std::random_device seed;
    std::mt19937_64 draw(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto folder =
            std::filesystem::temp_directory_path() / (prefix + std::to_string(draw() % 1000000007));
        std::error_code error;
        if (std::filesystem::create_directory(folder, error))
            return folder.string();
    }
    throw std::runtime_error("no temporary folder for " + prefix);
}

// Writes text to path as it is, every byte (no line ends translated).
inline bool PutFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out.flush());
}

} // namespace quorvale::testing_support
