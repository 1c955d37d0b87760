/*
 * Converts between Windows-1252 bytes and Unicode one character at a time, with a table for 0x80
 * to 0x9F and equal values elsewhere. The operator functions build on this, except for typed keys,
 * which are matched as Unicode because some accepted signs have no byte in the code page.
 */
#include "OpText.h"

namespace quorvale {

namespace {

// Bytes 0x80..0x9F of Windows-1252; 0 where the code page leaves a byte undefined.
constexpr char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// An undefined byte keeps its value, so 0x81 becomes U+0081; ToCp1252 turns that back into "?",
// not 0x81.
QChar ToChar(unsigned char b) {
    if (b >= 0x80 && b < 0xA0)
        return High[b - 0x80] ? QChar(High[b - 0x80]) : QChar(b);
    return QChar(b); // ASCII and 0xA0..0xFF coincide with Latin-1
}

} // namespace

QString FromCp1252(std::string_view bytes) {
    QString s;
    s.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes)
        s.append(ToChar(static_cast<unsigned char>(c)));
    return s;
}

std::string ToCp1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i)
            if (High[i] != 0 && High[i] == u)
                mapped = static_cast<char>(0x80 + i);
        out.push_back(mapped);
    }
    return out;
}

QString OpText(OpChar op) {
    return QString(ToChar(op));
}

OpChar OpFromText(const QString& text) {
    if (text.isEmpty())
        return 0;
    return static_cast<OpChar>(ToCp1252(text.left(1)).front());
}

OpChar OpFromTyped(QChar typed) {
    switch (typed.unicode()) {
    case u'+':
        return OpPlus;
    case u'-':
    case u'\u2212':
        return OpMinus;
    case u'x':
    case u'X':
    case u'*':
    case u'\u00D7':
        return OpTimes;
    case u'/':
    case u':':
    case u'\u00F7':
        return OpDivide;
    default:
        return 0;
    }
}

} // namespace quorvale
