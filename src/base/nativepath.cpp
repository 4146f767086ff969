// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/nativepath.h"

#include <QFile>

namespace {

// Adding the byte gives the code unit: 0xE4 becomes U+DCE4.
constexpr char16_t EscapeBase = 0xDC00;  // U+DC80 ... U+DCFF hold the bytes 0x80 ... 0xFF

// Length of the valid UTF-8 sequence at bytes[i], 0 if there is none
// (overlong forms, surrogates and code points past U+10FFFF are not valid).
int sequenceAt(const QByteArray& bytes, qsizetype i)
{
    // The cast matters where char is signed: 0xE4 would otherwise be negative and fail the range
    // tests below.
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char lead = at(i);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07;
    else
        return 0;
    // A sequence cut off by the end of the name is refused before the loop could read past it.
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (at(i + k) & 0x3F);
    }
    // Smallest code point for each length, indexed by length. E0 80 80 yields 0, below 0x800, and
    // is refused as overlong.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

QString pathFromNative(const QByteArray& bytes)
{
    const QString plain = QFile::decodeName(bytes);
    // A lost byte shows up here, because U+FFFD encodes to other bytes than the original.
    if (QFile::encodeName(plain) == bytes)
        return plain;
    QString path;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int length = sequenceAt(bytes, i);
        if (length == 0) {
            path += QChar(static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(bytes.at(i))));
            // Just one byte is skipped, since the next may begin a valid sequence.
            ++i;
        } else {
            path += QString::fromUtf8(bytes.mid(i, length));
            i += length;
        }
    }
    return path;
}

QByteArray nativePath(const QString& path)
{
    QByteArray bytes;
    qsizetype start = 0;  // of the run not yet converted
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        // A low surrogate after a high one is half of an ordinary character and must stay in its
        // run.
        const bool lone = c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF
                          && (i == 0 || !path.at(i - 1).isHighSurrogate());
        if (!lone)
            continue;
        bytes += QFile::encodeName(path.mid(start, i - start));
        bytes += static_cast<char>(c - EscapeBase);
        start = i + 1;
    }
    // The rest after the last escaped byte, or the whole path if there was none.
    bytes += QFile::encodeName(path.mid(start));
    return bytes;
}
