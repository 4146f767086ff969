// SPDX-License-Identifier: GPL-3.0-or-later
// What the normal build's fuzz tests share: the run of a fuzzer's property
// check over its seed inputs, and run lengths set from the environment.
#pragma once

#include "testsize.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

// The positive whole number in the environment variable `name`, else `fallback`.
inline int envCount(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : fallback;
}

// check(data, size) returns an empty string when the properties hold.
template <class Check>
void expectSeedsKeepProperties(const QString& folder, Check check)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(check(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
                  "")
            << name.toStdString();
    }
}
