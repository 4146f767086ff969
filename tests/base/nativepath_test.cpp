// SPDX-License-Identifier: GPL-3.0-or-later
// File names as bytes: every byte string turns into a path and back into the
// very same bytes; valid UTF-8 reads as Qt reads it, each stray byte as the
// lone surrogate U+DC80 + byte.
#include "base/nativepath.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* what;
    QByteArray bytes;
    QString path;
};

QString withEscape(const char16_t* text)
{
    return QStringView(text).toString();
}

const NameCase nameCases[] = {
    {"plain ASCII", "/tmp/blatt.pdf", QStringLiteral("/tmp/blatt.pdf")},
    {"UTF-8 umlaut", "m\xc3\xa4rz.pdf", QString::fromUtf8("m\xc3\xa4rz.pdf")},
    {"lone Latin-1 0xE4", "m\xe4rz.pdf", withEscape(u"m\xdce4rz.pdf")},
    {"0xFF", "\xff", withEscape(u"\xdcff")},
    {"0x80, the first escaped byte", "a\x80", withEscape(u"a\xdc80")},
    {"mix of UTF-8 and stray bytes", "\xc3\xa4/\xe4\xc3\xb6\xff.x", withEscape(u"\x00e4/\xdce4\x00f6\xdcff.x")},
    {"UTF-8 cut off at the end", "ab\xc3", withEscape(u"ab\xdcc3")},
    {"overlong slash", "\xc0\xaf", withEscape(u"\xdcc0\xdcaf")},
    {"surrogate written as UTF-8", "\xed\xa0\x80", withEscape(u"\xdced\xdca0\xdc80")},
    // U+10080 is the pair D800 DC80: its low half is no escaped byte.
    {"four-byte character with a low half in the escape range", "\xf0\x90\x82\x80", withEscape(u"\xd800\xdc80")},
    {"empty", "", QString()},
};

TEST(NativePath, EveryByteStringComesBackUnchanged)
{
    for (const NameCase& c : nameCases) {
        const QString path = pathFromNative(c.bytes);
        EXPECT_EQ(path, c.path) << c.what;
        EXPECT_EQ(nativePath(path), c.bytes) << c.what;
    }
}

// Names typed or chosen in a dialog (no lone surrogates) give their UTF-8.
TEST(NativePath, OrdinaryNamesAreTheirUtf8)
{
    for (const char* name : {"blatt.pdf", "M\xc3\xa4rz \xe2\x80\x93 Klasse 7b.csv", "\xf0\x9f\x98\x80.png"}) {
        const QString path = QString::fromUtf8(name);
        EXPECT_EQ(nativePath(path), QByteArray(name)) << name;
        EXPECT_EQ(pathFromNative(QByteArray(name)), path) << name;
    }
}

}  // namespace
