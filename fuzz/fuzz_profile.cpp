// Fuzzing the profile-file text layer and the settings reader.
//
// Input: section, key and value first (each a libFuzzer "random length
// string", ended by a backslash and one more byte); the last ten bytes give
// a set of stored options; the bytes in between are the file text.
//
// Invariants:
// - reading never throws, and gives what an independent reading of the
//   format gives, for the drawn names and for every key the text holds;
// - ParseSettings never throws and always gives a finite level;
// - WriteProfileString throws std::invalid_argument exactly when a name or
//   the value holds a line break; otherwise the drawn key then reads as the
//   written value (names the format can express) and the other lines stay:
//     * key present in the first matching section: the same lines, all
//       byte-for-byte equal except that key's line, which differs only
//       between the blanks that surround its value;
//     * key missing, section present: the original lines in order with one
//       line "key=value" + eol inserted after the header or a key/content
//       line of that section and before only blank lines and comments up to
//       the section's end; the line before it gains an ending only if it was
//       the file's unterminated last line, as below;
//     * section missing: the original text unchanged, then the ending that
//       completes an unterminated last line, a blank line unless the text
//       already ends in one, and "[section]" eol "key=value" eol.
//   A CR, an LF or a CR LF ends a line; a header is a '[' line with a ']'
//   (the name runs to the last one). eol is the ending of the line the
//   added lines follow; after an unterminated last line, which it first
//   completes, the file's first line ending ("\n" for a text without one);
// - a value in a matching pair of quotation marks reads without them;
// - writing the seven stored keys into any text reads back as those options,
//   and in one pass gives what seven single writes give;
// - a UTF-16 text (after FF FE or FE FF) decodes and encodes back to the
//   same bytes, and one of ASCII characters reads as those characters do;
// - large texts (the input repeated up to past the file bound) read as the
//   reference reads them, from memory and from a file; a file within the
//   bound is saved whole, one beyond it is refused and left as it was.
#include "FuzzCheck.h"
#include "ProfileDisk.h"
#include "ProfileEncoding.h"
#include "ProfileFile.h"
#include "Settings.h"
#include "ValueParse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using quorvale::fuzz::Quoted;

// ---- An independent reading of the format ----

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

struct RefLine {
    std::string_view body; // without its ending
    std::string_view eol;  // "\n", "\r\n", "\r" or "" (last line only)
    std::string_view text; // body with a leading byte order mark removed (first line)
    bool operator==(const RefLine& o) const { return body == o.body && eol == o.eol; }
};

// A CR, an LF or a CR LF ends a line.
std::vector<RefLine> Lines(std::string_view s) {
    std::vector<RefLine> lines;
    while (!s.empty()) {
        RefLine line;
        const std::size_t end = std::min(s.find('\r'), s.find('\n'));
        line.body = s.substr(0, end);
        if (end != std::string_view::npos)
            line.eol = s.substr(end, s.substr(end).starts_with("\r\n") ? 2 : 1);
        s.remove_prefix(line.body.size() + line.eol.size());
        line.text = line.body;
        if (lines.empty() && line.text.starts_with("\xEF\xBB\xBF"))
            line.text.remove_prefix(3);
        lines.push_back(line);
    }
    return lines;
}

bool IsBlankLine(const RefLine& l) {
    return Trim(l.text).empty();
}
bool IsComment(const RefLine& l) {
    const std::string_view t = Trim(l.text);
    return !t.empty() && (t[0] == ';' || t[0] == '#');
}
std::optional<std::string_view> SectionName(const RefLine& l) {
    const std::string_view t = Trim(l.text);
    const std::size_t close = t.rfind(']');
    if (t.empty() || t[0] != '[' || close == std::string_view::npos)
        return std::nullopt;
    return Trim(t.substr(1, close - 1));
}
// Key name and trimmed value of a "name=value" line; names may not be empty.
std::optional<std::pair<std::string_view, std::string_view>> KeyOf(const RefLine& l) {
    if (IsBlankLine(l) || IsComment(l) || SectionName(l))
        return std::nullopt;
    const std::size_t eq = l.text.find('=');
    if (eq == std::string_view::npos || Trim(l.text.substr(0, eq)).empty())
        return std::nullopt;
    return std::pair{Trim(l.text.substr(0, eq)), Trim(l.text.substr(eq + 1))};
}

struct Where {
    std::size_t header = SIZE_MAX; // first matching section header, or SIZE_MAX
    std::size_t end = 0;           // index after that section's last line
    std::size_t key = SIZE_MAX;    // first matching key line in it, or SIZE_MAX
};

Where Locate(const std::vector<RefLine>& lines, std::string_view section, std::string_view key) {
    Where w;
    section = Trim(section);
    key = Trim(key);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (name && SameName(*name, section)) {
            w.header = i;
            break;
        }
    }
    if (w.header == SIZE_MAX)
        return w;
    w.end = w.header + 1;
    while (w.end < lines.size() && !SectionName(lines[w.end]))
        ++w.end;
    for (std::size_t i = w.header + 1; i < w.end; ++i) {
        const auto kv = KeyOf(lines[i]);
        if (kv && SameName(kv->first, key)) {
            w.key = i;
            break;
        }
    }
    return w;
}

// The standard reader drops one matching pair of quotation marks.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<std::string> RefFind(const std::vector<RefLine>& lines, std::string_view section,
                                   std::string_view key) {
    const Where w = Locate(lines, section, key);
    if (w.key == SIZE_MAX)
        return std::nullopt;
    return std::string(Unquote(KeyOf(lines[w.key])->second));
}

std::string Show(const std::optional<std::string>& v) {
    return v ? Quoted(*v) : "nullopt";
}

void CheckRead(std::string_view text, const std::vector<RefLine>& lines, std::string_view section,
               std::string_view key) {
    const auto got = quorvale::FindProfileString(text, section, key);
    const auto want = RefFind(lines, section, key);
    FUZZ_CHECK(got == want, "FindProfileString(" + Quoted(text) + ", " + Quoted(section) + ", " +
                                Quoted(key) + ") = " + Show(got) + ", expected " + Show(want));
    // The same key among others, looked up in one pass.
    const std::string_view keys[] = {"UsePlus", key, "MaxVal"};
    const auto several = quorvale::FindProfileStrings(text, section, keys);
    FUZZ_CHECK(several.size() == 3 && several[1] == want,
               "FindProfileStrings differs from the reference for " + Quoted(key));
}

// ---- The writer ----

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// Names that the line format can hold so that they read back: a key that is
// not empty, holds no "=", does not start like a comment, and starts with
// '[' only where its line holds no ']' (which would make it a header). Any
// section can: its name runs to the last ']'.
bool Expressible(std::string_view key, std::string_view value) {
    key = Trim(key);
    const bool header = key.starts_with('[') && (key.find(']') != std::string_view::npos ||
                                                 value.find(']') != std::string_view::npos);
    return !key.empty() && key.find('=') == std::string_view::npos && key[0] != ';' &&
           key[0] != '#' && !header;
}

// The key's line with only its value exchanged.
std::string WithValue(std::string_view body, std::string_view value) {
    const std::size_t eq = body.find('=');
    const std::string_view after = body.substr(eq + 1);
    std::size_t lead = 0;
    while (lead < after.size() && IsBlank(after[lead]))
        ++lead;
    const std::string_view rest = after.substr(lead);
    const std::string_view trimmed = Trim(rest);
    const std::string_view trail = rest.substr(trimmed.size());
    return std::string(body.substr(0, eq + 1)) + std::string(after.substr(0, lead)) +
           std::string(value) + std::string(trail);
}

void CheckWrite(std::string_view text, const std::vector<RefLine>& lines, std::string_view section,
                std::string_view key, std::string_view value) {
    // Spelt out only for a report.
    const auto call = [&] {
        return "WriteProfileString(" + Quoted(text) + ", " + Quoted(section) + ", " + Quoted(key) +
               ", " + Quoted(value) + ")";
    };
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
        bool threw = false;
        try {
            (void)quorvale::WriteProfileString(text, section, key, value);
        } catch (const std::invalid_argument&) {
            threw = true;
        }
        FUZZ_CHECK(threw, call() + " accepted a line break");
        return;
    }
    const std::string out = quorvale::WriteProfileString(text, section, key, value);
    const std::string_view newValue = Trim(value);
    if (Expressible(key, value)) {
        const auto back = quorvale::FindProfileString(out, section, key);
        FUZZ_CHECK(back == std::string(Unquote(newValue)),
                   call() + " reads back as " + Show(back) + " from " + Quoted(out));
    }

    std::string_view firstEol = "\n";
    for (const RefLine& l : lines) {
        if (!l.eol.empty()) {
            firstEol = l.eol;
            break;
        }
    }
    // Added lines end as the line they follow does; after an unterminated
    // last line, with the first ending, which completes that line too.
    const auto eolAfter = [&](std::size_t i) {
        return lines[i].eol.empty() ? firstEol : lines[i].eol;
    };
    const bool unterminated = !lines.empty() && lines.back().eol.empty();
    const std::string keyLine = std::string(Trim(key)) + "=" + std::string(newValue);
    const std::vector<RefLine> after = Lines(out);
    const Where w = Locate(lines, section, key);

    if (w.header == SIZE_MAX) {
        const std::string_view eol = lines.empty() ? firstEol : eolAfter(lines.size() - 1);
        std::string expected(text);
        if (unterminated)
            expected += eol;
        if (!lines.empty() && !IsBlankLine(lines.back()))
            expected += eol;
        expected +=
            "[" + std::string(Trim(section)) + "]" + std::string(eol) + keyLine + std::string(eol);
        FUZZ_CHECK(out == expected,
                   call() + " = " + Quoted(out) + ", expected " + Quoted(expected));
        return;
    }

    if (w.key != SIZE_MAX) {
        FUZZ_CHECK(after.size() == lines.size(),
                   call() + " changed the line count: " + Quoted(out));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == w.key) {
                const std::string want = WithValue(lines[i].body, newValue);
                FUZZ_CHECK(after[i].body == want && after[i].eol == lines[i].eol,
                           call() + " key line became " + Quoted(after[i].body) + ", expected " +
                               Quoted(want));
            } else {
                FUZZ_CHECK(after[i] == lines[i], call() + " changed line " + std::to_string(i) +
                                                     " to " + Quoted(after[i].body));
            }
        }
        return;
    }

    // Key missing, section present: the output must be the original bytes
    // with "key=value" eol inserted at the start of some line p (or at the
    // end, after the eol that completes an unterminated last line), and p
    // must be a place inside the section after its last key.
    std::vector<std::size_t> start(lines.size() + 1, 0);
    for (std::size_t i = 0; i < lines.size(); ++i)
        start[i + 1] = start[i] + lines[i].body.size() + lines[i].eol.size();
    const auto fitsAt = [&](std::size_t p) {
        const std::string_view eol = eolAfter(p - 1);
        std::string piece;
        if (p == lines.size() && unterminated)
            piece = std::string(eol);
        piece += keyLine + std::string(eol);
        const std::string_view o(out);
        return o.substr(0, start[p]) == text.substr(0, start[p]) &&
               o.substr(start[p], piece.size()) == piece &&
               o.substr(start[p] + piece.size()) == text.substr(start[p]);
    };
    const auto allowedAt = [&](std::size_t p) {
        if (p <= w.header || p > w.end)
            return false;
        for (std::size_t i = p; i < w.end; ++i)
            if (!IsBlankLine(lines[i]) && !IsComment(lines[i]))
                return false;
        return p == w.header + 1 || (!IsBlankLine(lines[p - 1]) && !IsComment(lines[p - 1]));
    };
    bool found = false;
    for (std::size_t p = w.header + 1; p <= w.end && !found; ++p)
        found = allowedAt(p) && fitsAt(p);
    FUZZ_CHECK(found, call() + " = " + Quoted(out) +
                          ": not the text with the key added after the last key of its section");
}

// ---- UTF-16 files ----

quorvale::ProfileEncoding RefEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        return quorvale::ProfileEncoding::Utf16LittleEndian;
    if (bytes.starts_with("\xFE\xFF"))
        return quorvale::ProfileEncoding::Utf16BigEndian;
    return quorvale::ProfileEncoding::Bytes;
}

// The text of a UTF-16 file whose characters are all ASCII, one byte each
// (an odd last byte is no character); nullopt for any other file.
std::optional<std::string> AsciiOfUtf16(std::string_view bytes) {
    const quorvale::ProfileEncoding encoding = RefEncoding(bytes);
    if (encoding == quorvale::ProfileEncoding::Bytes)
        return std::nullopt;
    const std::size_t low = encoding == quorvale::ProfileEncoding::Utf16LittleEndian ? 0 : 1;
    std::string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto c = static_cast<unsigned char>(bytes[i + low]);
        if (c >= 0x80 || bytes[i + 1 - low] != 0)
            return std::nullopt;
        text += static_cast<char>(c);
    }
    return text;
}

// ---- The settings ----

void CheckSettings(std::string_view text) {
    for (const std::string_view separator : {".", ",", ""}) {
        const quorvale::Settings s = quorvale::ParseSettings(text, separator);
        FUZZ_CHECK(std::isfinite(s.RewardLevel), "level not finite from " + Quoted(text));
        // Only the four operators can be members.
        const quorvale::OpSet four = quorvale::OpSet::All();
        bool onlyFour = true;
        for (int c = 0; c < 256; ++c)
            if (s.OpsAllowed.Contains(static_cast<quorvale::OpChar>(c)) &&
                !four.Contains(static_cast<quorvale::OpChar>(c)))
                onlyFour = false;
        FUZZ_CHECK(onlyFour, "stray operator from " + Quoted(text));
    }
}

void CheckOptionValues(std::string_view text, const quorvale::OptionValues& o,
                       std::string_view separator) {
    // Seven single writes, the way the writer once went.
    std::string t(text);
    const std::array<std::pair<const char*, bool>, 4> ops = {
        std::pair{"UsePlus", o["UsePlus"] != 0},
        {"UseMinus", o["UseMinus"] != 0},
        {"UseTimes", o["UseTimes"] != 0},
        {"UseDivide", o["UseDivide"] != 0}};
    for (const auto& [k, on] : ops)
        t = quorvale::WriteProfileString(t, "General", k, on ? "1" : "0");
    t = quorvale::WriteProfileString(t, "General", "ProblemsPerSet",
                                     std::to_string(o["ProblemsPerSet"]));
    t = quorvale::WriteProfileString(
        t, "General", "RewardLevel",
        quorvale::FormatRewardLevel(o["RewardLevel"] / 100.0, separator));
    t = quorvale::WriteProfileString(t, "General", "MaxVal", std::to_string(o["MaxVal"]));

    // What SaveOptions writes, in one pass and in the file's own encoding.
    const std::string saved = quorvale::SettingsFileWithOptions(std::string(text), o, separator);
    const quorvale::ProfileText back = quorvale::DecodeProfileFile(saved);
    FUZZ_CHECK(back.encoding == RefEncoding(text),
               "the save changed the encoding of " + Quoted(text));
    if (back.encoding == quorvale::ProfileEncoding::Bytes)
        FUZZ_CHECK(saved == t,
                   "one-pass save " + Quoted(saved) + " differs from single writes " + Quoted(t));

    const quorvale::Settings s = quorvale::ParseSettings(back.text, separator);
    quorvale::OpSet want;
    for (std::size_t i = 0; i < 4; ++i)
        if (ops[i].second)
            want.Insert(quorvale::OpChars[i]);
    FUZZ_CHECK(s.OpsAllowed == want && s.ProblemsPerSet == o["ProblemsPerSet"] &&
                   s.MaxVal == o["MaxVal"] &&
                   s.RewardLevel == static_cast<float>(o["RewardLevel"] / 100.0),
               "stored options do not read back from " + Quoted(saved));
}

// The settings as an independent reading gives them.
quorvale::Settings RefSettings(std::string_view text, std::string_view separator) {
    const std::vector<RefLine> lines = Lines(text);
    const auto whole = [&](std::string_view key) {
        const auto v = RefFind(lines, "General", key);
        return v ? quorvale::ParseWholeNumber(*v) : std::nullopt;
    };
    quorvale::Settings s;
    s.OpsAllowed.Clear();
    const std::array<std::string_view, 4> opKeys = {"UsePlus", "UseMinus", "UseTimes", "UseDivide"};
    for (std::size_t i = 0; i < 4; ++i)
        if (const auto f = whole(opKeys[i]); !f || *f != 0)
            s.OpsAllowed.Insert(quorvale::OpChars[i]);
    s.ProblemsPerSet = whole("ProblemsPerSet").value_or(10);
    s.MaxVal = whole("MaxVal").value_or(99);
    if (const auto v = RefFind(lines, "General", "RewardLevel")) {
        const auto d = quorvale::ParseDecimal(*v, separator);
        if (d && std::fabs(*d) <= 3.4028234663852886e38)
            s.RewardLevel = static_cast<float>(*d);
    }
    return s;
}

bool Same(const quorvale::Settings& a, const quorvale::Settings& b) {
    return a.OpsAllowed == b.OpsAllowed && a.ProblemsPerSet == b.ProblemsPerSet &&
           a.MaxVal == b.MaxVal && a.RewardLevel == b.RewardLevel;
}

// A UTF-16 file comes back as it was, and one of ASCII characters reads as
// those characters do.
void CheckUtf16(std::string_view bytes) {
    const std::string again =
        quorvale::EncodeProfileFile(quorvale::DecodeProfileFile(std::string(bytes)));
    FUZZ_CHECK(again == bytes, "UTF-16 text does not come back: " + Quoted(again));
    const auto ascii = AsciiOfUtf16(bytes);
    if (!ascii)
        return;
    const quorvale::ProfileText decoded = quorvale::DecodeProfileFile(std::string(bytes));
    FUZZ_CHECK(decoded.text == *ascii,
               "UTF-16 text " + Quoted(bytes) + " decodes as " + Quoted(decoded.text));
    FUZZ_CHECK(Same(quorvale::ParseSettings(decoded.text, "."), RefSettings(*ascii, ".")),
               "UTF-16 text " + Quoted(bytes) + " reads other settings than its characters");
}

// A private file for the file checks, on a memory file system where there is one.
const std::string& ScratchFile() {
    static const std::string path = [] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(base) + "/fuzz_profile." + std::to_string(::getpid()) + ".ini";
    }();
    return path;
}

void PutFile(const std::string& path, std::string_view text) {
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    FUZZ_CHECK(fd >= 0, "cannot make the scratch file");
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        FUZZ_CHECK(n > 0, "cannot write the scratch file");
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// The text repeated into a large file (many lines, or past the file bound),
// then read and saved through the file layer.
void CheckLargeFile(std::string_view text, unsigned times, const quorvale::OptionValues& o) {
    std::string big;
    big.reserve(text.size() * times + 32);
    for (unsigned i = 0; i < times; ++i)
        big.append(text);
    // A section at the end, so that a reader that stops early misses it.
    big.append("\n[General]\nMaxVal=77\n");
    const bool within = big.size() <= quorvale::MaxProfileFileBytes;

    const quorvale::Settings fromText = quorvale::ParseSettings(big, ".");
    // The reference keeps a record per line: only for texts of up to 1 MiB.
    if (big.size() <= (std::size_t(1) << 20) &&
        RefEncoding(big) == quorvale::ProfileEncoding::Bytes)
        FUZZ_CHECK(Same(fromText, RefSettings(big, ".")),
                   "large text of " + std::to_string(big.size()) + " bytes reads differently");
    const std::string& path = ScratchFile();
    PutFile(path, big);
    const quorvale::Settings fromFile = quorvale::LoadSettingsFile(path, ".");
    const quorvale::Settings expected =
        within ? quorvale::ParseSettings(quorvale::DecodeProfileFile(big).text, ".")
               : quorvale::Settings{};
    FUZZ_CHECK(Same(fromFile, expected),
               "file of " + std::to_string(big.size()) + " bytes loads as other settings");
    bool saved = true;
    try {
        quorvale::SaveOptions(path, o, ".");
    } catch (const quorvale::SettingsWriteError&) {
        saved = false;
    }
    FUZZ_CHECK(saved == within, "a file of " + std::to_string(big.size()) + " bytes was " +
                                    (saved ? "saved" : "refused"));
    struct stat st {};
    FUZZ_CHECK(::stat(path.c_str(), &st) == 0, "the scratch file is gone");
    if (!within)
        FUZZ_CHECK(static_cast<std::size_t>(st.st_size) == big.size(),
                   "a refused save changed the file");
    ::unlink(path.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider fdp(data, size);
    const std::string section = fdp.ConsumeRandomLengthString(64);
    const std::string key = fdp.ConsumeRandomLengthString(64);
    const std::string value = fdp.ConsumeRandomLengthString(64);
    // Ten bytes from the end (FuzzedDataProvider takes numbers from there).
    quorvale::OptionValues options;
    const auto flags = fdp.ConsumeIntegral<uint8_t>();
    options["UsePlus"] = flags & 1;
    options["UseMinus"] = flags & 2;
    options["UseTimes"] = flags & 4;
    options["UseDivide"] = flags & 8;
    options["ProblemsPerSet"] = fdp.ConsumeIntegral<int32_t>();
    options["MaxVal"] = fdp.ConsumeIntegral<int32_t>();
    options["RewardLevel"] = fdp.ConsumeIntegralInRange<int>(0, 100);
    const std::string text = fdp.ConsumeRemainingBytesAsString();

    const std::vector<RefLine> lines = Lines(text);
    CheckRead(text, lines, section, key);
    // Every key the text holds, found through its own section.
    std::string_view current;
    bool inSection = false;
    int checked = 0;
    for (const RefLine& l : lines) {
        if (const auto name = SectionName(l)) {
            current = *name;
            inSection = true;
        } else if (const auto kv = KeyOf(l); kv && inSection && checked < 16) {
            CheckRead(text, lines, current, kv->first);
            ++checked;
        }
    }
    CheckSettings(text);
    CheckWrite(text, lines, section, key, value);
    CheckOptionValues(text, options, (flags & 16) ? "," : ".");
    if (RefEncoding(text) != quorvale::ProfileEncoding::Bytes)
        CheckUtf16(text);
    // The top bits choose a large file now and then: many lines (up to
    // 8 MiB), or just past the bound (rarely: each costs a second under the
    // sanitizers).
    const unsigned kind = flags >> 5;
    if (kind >= 6 && !text.empty()) {
        const std::size_t past = quorvale::MaxProfileFileBytes / text.size() + 1;
        const std::size_t many = (std::size_t(8) << 20) / text.size() + 1;
        const std::size_t times[] = {64, 1024, past, many};
        const std::size_t n = kind == 6 ? 16 : times[text.size() % 4];
        CheckLargeFile(text, static_cast<unsigned>(std::min(n, past)), options);
    }
    return 0;
}
