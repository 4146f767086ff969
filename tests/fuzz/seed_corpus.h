// SPDX-License-Identifier: GPL-3.0-or-later
// The normal build's run of a fuzzer's property check over its seed inputs.
#pragma once

#include <QDir>
#include <QFile>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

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
