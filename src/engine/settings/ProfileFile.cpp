// Initialisation-file ("profile") text: finding keys and splicing values.
#include "ProfileFile.h"

#include "Blanks.h"

#include <algorithm>
#include <stdexcept>

namespace quorvale {

namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

enum class LineKind { Blank, Comment, Section, Key, Other };

struct Line {
    std::size_t begin = 0; // offset of the line in the text
    std::string_view body; // without the line ending
    std::string_view eol;  // "\r\n", "\r", "\n", or "" for a last line without one
    LineKind kind = LineKind::Other;
    std::string_view name;      // section or key name, trimmed
    std::size_t valueBegin = 0; // value bounds within body (Key lines)
    std::size_t valueEnd = 0;
    std::size_t End() const { return begin + body.size() + eol.size(); }
};

void Classify(Line& line, std::size_t skip) {
    const std::string_view body = line.body.substr(skip);
    const std::string_view t = Trim(body);
    if (t.empty()) {
        line.kind = LineKind::Blank;
    } else if (t.front() == ';' || t.front() == '#') {
        line.kind = LineKind::Comment;
    } else if (const std::size_t close = t.rfind(']'); t.front() == '[' && close != t.npos) {
        // The name runs to the last ']'; without one the line is no header.
        line.kind = LineKind::Section;
        line.name = Trim(t.substr(1, close - 1));
    } else if (const std::size_t eq = body.find('='); eq != std::string_view::npos) {
        line.name = Trim(body.substr(0, eq));
        if (line.name.empty())
            return; // "=value" names no key
        line.kind = LineKind::Key;
        std::size_t b = eq + 1;
        std::size_t e = body.size();
        while (b < e && IsBlank(body[b]))
            ++b;
        while (e > b && IsBlank(body[e - 1]))
            --e;
        line.valueBegin = skip + b;
        line.valueEnd = skip + e;
    }
}

// A CR, an LF or a CR LF ends a line, as other editors and the Windows
// reader have it; a CR CR LF is therefore a line end and an empty line.
bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// Where the line that starts at or before pos ends (the text's size when it
// has no ending).
std::size_t LineEndFrom(std::string_view text, std::size_t pos) {
    while (pos < text.size() && !IsLineBreak(text[pos]))
        ++pos;
    return pos;
}

// The ending that begins at end (as LineEndFrom gives it).
std::string_view LineEndingAt(std::string_view text, std::size_t end) {
    if (end >= text.size())
        return {};
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return text.substr(end, crlf ? 2 : 1);
}

// The lines of a text, one at a time: memory stays constant however many
// lines the text holds.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text, std::size_t start = 0) : text_(text), pos_(start) {}
    bool Next(Line& line) {
        if (pos_ >= text_.size())
            return false;
        line = Line{};
        line.begin = pos_;
        const std::size_t end = LineEndFrom(text_, pos_);
        line.body = text_.substr(pos_, end - pos_);
        line.eol = LineEndingAt(text_, end);
        pos_ = end + line.eol.size();
        // A UTF-8 byte order mark in front of the first line is not part of it.
        const std::size_t skip = (line.begin == 0 && line.body.starts_with(Utf8Mark)) ? 3 : 0;
        Classify(line, skip);
        return true;
    }

    // Moves to the next line whose first non-blank is '[' (a possible
    // section header), passing the lines before it unread: outside the
    // section that counts, nothing else matters, and a search for '[' runs
    // through a file of padding far faster than line by line.
    void SkipToPossibleHeader() {
        while (pos_ < text_.size()) {
            const std::size_t at = text_.find('[', pos_);
            if (at == std::string_view::npos) {
                pos_ = text_.size();
                return;
            }
            std::size_t b = at;
            while (b > pos_ && IsBlank(text_[b - 1]))
                --b;
            if (b == pos_ || IsLineBreak(text_[b - 1])) {
                pos_ = b; // the start of that line
                return;
            }
            if (pos_ == 0 && b == 3 && text_.starts_with(Utf8Mark))
                return; // the first line, after its byte order mark
            const std::size_t end = LineEndFrom(text_, at);
            pos_ = end + LineEndingAt(text_, end).size();
        }
    }

  private:
    static constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
    std::string_view text_;
    std::size_t pos_;
};

// The value as the standard reader gives it: a matching pair of quotation
// marks around it is dropped.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The first line ending of the text, the platform's own when it has none.
std::string_view FirstLineEnding(std::string_view text) {
    const std::string_view eol = LineEndingAt(text, LineEndFrom(text, 0));
    return eol.empty() ? NativeLineEnd : eol;
}

// The ending of lines added after the line follows: that line's own, so
// that nothing added can join a CR before it or an LF after it into one CR
// LF; after an unterminated last line, which it then completes, the text's
// first ending.
std::string_view AddedLineEnding(std::string_view text, const Line& follows) {
    return follows.eol.empty() ? FirstLineEnding(text) : follows.eol;
}

// Where the text's last line begins (0 for an empty text).
std::size_t LastLineBegin(std::string_view text) {
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (!text.empty() && IsLineBreak(text.back()))
        text.remove_suffix(1);
    const std::size_t end = text.find_last_of("\r\n");
    return end == std::string_view::npos ? 0 : end + 1;
}

void RejectLineBreaks(std::string_view s, const char* what) {
    if (s.find_first_of("\r\n") != std::string_view::npos)
        throw std::invalid_argument(std::string("profile ") + what + " holds a line break");
}

} // namespace

std::vector<std::optional<std::string>> FindProfileStrings(std::string_view fileText,
                                                           std::string_view section,
                                                           std::span<const std::string_view> keys) {
    section = Trim(section);
    std::vector<std::string_view> wanted;
    wanted.reserve(keys.size());
    for (std::string_view key : keys)
        wanted.push_back(Trim(key));
    std::vector<std::optional<std::string>> values(keys.size());
    std::size_t missing = keys.size();

    LineCursor cursor(fileText);
    Line line;
    bool inSection = false;
    while (missing > 0) {
        if (!inSection)
            cursor.SkipToPossibleHeader();
        if (!cursor.Next(line))
            break;
        if (line.kind == LineKind::Section) {
            if (inSection)
                break; // only the first matching section counts
            inSection = SameName(line.name, section);
            continue;
        }
        if (!inSection || line.kind != LineKind::Key)
            continue;
        for (std::size_t k = 0; k < wanted.size(); ++k) {
            if (!values[k] && SameName(line.name, wanted[k])) {
                values[k] = std::string(
                    Unquoted(line.body.substr(line.valueBegin, line.valueEnd - line.valueBegin)));
                --missing;
            }
        }
    }
    return values;
}

std::optional<std::string> FindProfileString(std::string_view fileText, std::string_view section,
                                             std::string_view key) {
    return std::move(FindProfileStrings(fileText, section, std::span(&key, 1)).front());
}

namespace {

// Where an existing key's value lies in the text.
struct ValuePlace {
    std::size_t line;       // where its line begins
    std::size_t begin, end; // value bounds in the text
};

// Where the keys of one section stand in a text: each wanted key's value,
// if it is there, and the line after which the missing keys go (the last
// key or other content of the section, or its header).
struct KeyPlaces {
    bool sectionFound = false;
    Line insertAfter;
    std::vector<std::optional<ValuePlace>> values;
};

// One look at every line of the first matching section.
KeyPlaces FindKeyPlaces(std::string_view fileText, std::string_view section,
                        std::span<const ProfileEntry> wanted) {
    KeyPlaces places;
    places.values.resize(wanted.size());
    bool inSection = false;
    LineCursor cursor(fileText);
    Line line;
    for (;;) {
        if (!inSection)
            cursor.SkipToPossibleHeader();
        if (!cursor.Next(line))
            break;
        if (line.kind == LineKind::Section) {
            if (inSection)
                break; // only the first matching section counts
            if (SameName(line.name, section)) {
                places.sectionFound = inSection = true;
                places.insertAfter = line;
            }
            continue;
        }
        if (!inSection)
            continue; // a '[' line without ']' before the section
        if (line.kind == LineKind::Key) {
            for (std::size_t k = 0; k < wanted.size(); ++k)
                if (!places.values[k] && SameName(line.name, wanted[k].first))
                    places.values[k] = ValuePlace{line.begin, line.begin + line.valueBegin,
                                                  line.begin + line.valueEnd};
        }
        if (line.kind == LineKind::Key || line.kind == LineKind::Other)
            places.insertAfter = line;
    }
    return places;
}

// The text's last line (an empty Line for an empty text).
Line LastLine(std::string_view text) {
    Line last;
    LineCursor(text, LastLineBegin(text)).Next(last);
    return last;
}

// The text with a new section of the added lines at its end, kept apart
// from what comes before by a blank line.
std::string AppendSection(std::string_view fileText, const Line& last, std::string_view section,
                          std::string_view added, std::string_view eol) {
    std::string out;
    out.reserve(fileText.size() + section.size() + added.size() + 8);
    out.append(fileText);
    if (!fileText.empty()) {
        if (last.eol.empty())
            out.append(eol);
        if (last.kind != LineKind::Blank)
            out.append(eol);
    }
    out.append("[").append(section).append("]").append(eol).append(added);
    return out;
}

// Copies the text in order, the found values replaced and the added lines
// put in after places.insertAfter.
std::string SpliceValues(std::string_view fileText, std::span<const ProfileEntry> wanted,
                         const KeyPlaces& places, std::string_view added, std::string_view eol) {
    std::string out;
    std::size_t extra = added.size() + 4;
    for (const auto& [key, value] : wanted)
        extra += value.size();
    out.reserve(fileText.size() + extra);

    std::vector<std::pair<std::size_t, std::size_t>> cuts; // (value begin, entry index)
    for (std::size_t k = 0; k < wanted.size(); ++k)
        if (places.values[k])
            cuts.emplace_back(places.values[k]->begin, k);
    // The added lines go in before the first replaced value whose line
    // starts after insertAfter. A value that ends an unterminated last line
    // lies at the very end of the text, where the added lines go too: the
    // value comes first.
    std::sort(cuts.begin(), cuts.end());
    const Line& after = places.insertAfter;
    const std::size_t insertAt = after.End();
    bool inserted = added.empty();
    std::size_t pos = 0;
    const auto insertAdded = [&] {
        out.append(fileText.substr(pos, insertAt - pos));
        pos = insertAt;
        if (after.eol.empty())
            out.append(eol);
        out.append(added);
        inserted = true;
    };
    for (const auto& [begin, k] : cuts) {
        if (!inserted && insertAt <= places.values[k]->line)
            insertAdded();
        out.append(fileText.substr(pos, begin - pos));
        out.append(wanted[k].second);
        pos = places.values[k]->end;
    }
    if (!inserted)
        insertAdded();
    out.append(fileText.substr(pos));
    return out;
}

} // namespace

std::string WriteProfileStrings(std::string_view fileText, std::string_view section,
                                std::span<const ProfileEntry> entries) {
    RejectLineBreaks(section, "section name");
    section = Trim(section);
    std::vector<ProfileEntry> wanted;
    wanted.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        RejectLineBreaks(key, "key name");
        RejectLineBreaks(value, "value");
        wanted.emplace_back(Trim(key), Trim(value));
    }
    const KeyPlaces places = FindKeyPlaces(fileText, section, wanted);
    const Line follows = places.sectionFound ? places.insertAfter : LastLine(fileText);
    const std::string_view eol = AddedLineEnding(fileText, follows);

    std::string added; // the lines of the missing keys
    for (std::size_t k = 0; k < wanted.size(); ++k)
        if (!places.values[k])
            added.append(wanted[k].first).append("=").append(wanted[k].second).append(eol);

    if (!places.sectionFound)
        return AppendSection(fileText, follows, section, added, eol);
    return SpliceValues(fileText, wanted, places, added, eol);
}

std::string WriteProfileString(std::string_view fileText, std::string_view section,
                               std::string_view key, std::string_view value) {
    const ProfileEntry entry{key, value};
    return WriteProfileStrings(fileText, section, std::span(&entry, 1));
}

} // namespace quorvale
