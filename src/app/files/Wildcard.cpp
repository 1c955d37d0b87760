#include "Wildcard.h"

#include <QChar>
#include <utility>

namespace quorvale {

namespace {

char32_t Fold(char32_t c) {
    if (c < 0x80) // most names: no table look-up
        return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
    return QChar::toCaseFolded(c);
}

// The code point at text[i] and how many UTF-16 units it takes.
std::pair<char32_t, qsizetype> At(QStringView text, qsizetype i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
    return {c.unicode(), 1};
}

// Code points as they are; case is ignored where they are compared.
void AppendCodePoints(QStringView text, std::u32string& out) {
    out.clear();
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, units] = At(text, i);
        out.push_back(c);
        i += units;
    }
}

// The set that opens at mask[open] ('['): where it ends (one past its ']'),
// or npos when it never closes.
std::size_t SetEnd(const std::u32string& mask, std::size_t open) {
    std::size_t i = open + 1;
    if (i < mask.size() && (mask[i] == U'!' || mask[i] == U'^'))
        ++i;
    if (i < mask.size() && mask[i] == U']')
        ++i;
    for (; i < mask.size(); ++i)
        if (mask[i] == U']')
            return i + 1;
    return std::u32string::npos;
}

bool InSet(const std::u32string& mask, std::size_t open, std::size_t end, char32_t c) {
    std::size_t i = open + 1;
    bool negated = false;
    if (mask[i] == U'!' || mask[i] == U'^') {
        negated = true;
        ++i;
    }
    const std::size_t last = end - 1; // the closing ']'
    bool found = false;
    while (i < last) {
        const char32_t lo = mask[i];
        if (i + 2 < last && mask[i + 1] == U'-') {
            // A range holds a character when it holds any case of it.
            const char32_t hi = mask[i + 2];
            for (const char32_t variant :
                 {c, Fold(c), char32_t(QChar::toLower(c)), char32_t(QChar::toUpper(c))})
                found = found || (lo <= variant && variant <= hi);
            i += 3;
        } else {
            found = found || Fold(lo) == Fold(c);
            ++i;
        }
    }
    return found != negated;
}

} // namespace

WildcardMask::WildcardMask(QStringView mask) {
    AppendCodePoints(mask, mask_);
    folded_.reserve(mask_.size());
    for (const char32_t c : mask_)
        folded_.push_back(Fold(c));
}

bool WildcardMask::Matches(QStringView name) const {
    const std::u32string& m = mask_;
    // Greedy with one backtrack point: the last star seen, and where in the
    // name it has consumed up to. Quadratic at worst, never exponential.
    std::size_t p = 0;
    qsizetype n = 0;
    std::size_t starP = std::u32string::npos;
    qsizetype starN = 0;
    while (n < name.size()) {
        const auto [c, units] = At(name, n);
        if (p < m.size()) {
            const char32_t mc = m[p];
            if (mc == U'*') {
                starP = p++;
                starN = n;
                continue;
            }
            if (mc == U'?') {
                ++p;
                n += units;
                continue;
            }
            if (mc == U'[') {
                if (const std::size_t end = SetEnd(m, p); end != std::u32string::npos) {
                    if (InSet(m, p, end, c)) {
                        p = end;
                        n += units;
                        continue;
                    }
                } else if (Fold(c) == folded_[p]) {
                    ++p;
                    n += units;
                    continue;
                }
            } else if (Fold(c) == folded_[p]) {
                ++p;
                n += units;
                continue;
            }
        }
        if (starP == std::u32string::npos)
            return false;
        // The star takes one more character and the rest is tried again.
        p = starP + 1;
        starN += At(name, starN).second;
        n = starN;
    }
    while (p < m.size() && m[p] == U'*')
        ++p;
    return p == m.size();
}

bool WildcardMatch(QStringView mask, QStringView name) {
    return WildcardMask(mask).Matches(name);
}

} // namespace quorvale
