#include "FileName.h"

#include <QDir>
#include <QList>

namespace quorvale {

namespace {

constexpr char16_t KeptByteBase = 0xDC00; // bytes 0x80..0xFF land on U+DC80..U+DCFF

bool IsKeptByte(char16_t c) {
    return c >= KeptByteBase + 0x80 && c <= KeptByteBase + 0xFF;
}

// Length of the well-formed UTF-8 sequence at name[i], 0 when there is none
// (overlong forms, surrogates and values beyond U+10FFFF are not well formed).
int SequenceLength(const QByteArray& name, qsizetype i) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(name[k]); };
    const unsigned char b = at(i);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // bounds of the second byte
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        length = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        // E0 followed by 80..9F would spell a value below U+0800, which two bytes already hold.
        if (b == 0xE0)
            low = 0xA0;
        // ED followed by A0..BF would spell a surrogate, U+D800..U+DFFF.
        if (b == 0xED)
            high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0)
            low = 0x90;
        if (b == 0xF4)
            high = 0x8F;
    } else
        return 0;
    // A sequence cut off by the end of the name is refused here, before the checks below read past
    // it.
    if (i + length > name.size())
        return 0;
    if (at(i + 1) < low || at(i + 1) > high)
        return 0;
    for (int k = 2; k < length; ++k)
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

} // namespace

QString FileNameFromBytes(const QByteArray& name) {
    QString out;
    out.reserve(name.size());
    qsizetype i = 0;
    while (i < name.size()) {
        const int length = SequenceLength(name, i);
        if (length == 0) {
            // Only this byte is consumed, so the next can still start a character: E2 41 becomes
            // U+DCE2 and then "A". The byte is at least 0x80, since smaller ones have length 1.
            out += QChar(static_cast<char16_t>(KeptByteBase + static_cast<unsigned char>(name[i])));
            ++i;
            continue;
        }
        out += QString::fromUtf8(name.constData() + i, length);
        i += length;
    }
    return out;
}

QByteArray FileNameToBytes(const QString& name) {
    QByteArray out;
    out.reserve(name.size());
    qsizetype start = 0; // of the run of ordinary text not yet converted
    const auto flush = [&](qsizetype end) {
        if (end > start)
            out += QStringView(name).mid(start, end - start).toUtf8();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (IsKeptByte(c)) {
            // Text before the kept byte goes out first, which keeps the output in name order.
            flush(i);
            out += static_cast<char>(c - KeptByteBase);
            start = i + 1;
        }
    }
    flush(name.size());
    return out;
}

QString DisplayFileName(const QString& name) {
    QString out;
    out.reserve(name.size());
    // As the system writes names: with backslashes on Windows.
    for (const QChar c : QDir::toNativeSeparators(name)) {
        if (IsKeptByte(c.unicode()))
            out += QString::asprintf("\\x%02X", static_cast<unsigned>(c.unicode() - KeptByteBase));
        else
            out += c;
    }
    return out;
}

namespace {

// Characters that draw nothing of their own or move, hide or break the text.
bool Invisible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString InertName(const QString& name) {
    QString out;
    const QString shown = DisplayFileName(name);
    out.reserve(shown.size());
    for (const char32_t c : shown.toUcs4()) {
        if (!Invisible(c))
            out += QString::fromUcs4(&c, 1);
        else if (c > 0xFFFF)
            out += QString::asprintf("\\U%08X", static_cast<unsigned>(c));
        else
            out += QString::asprintf("\\u%04X", static_cast<unsigned>(c));
    }
    return out;
}

} // namespace quorvale
