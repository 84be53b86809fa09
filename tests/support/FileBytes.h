#pragma once

#include <string>

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

namespace orvane::testsupport {

// The bytes of the file at path; empty when it cannot be read.
inline QByteArray readFileBytes(const std::string &path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file at path with bytes (a test fixture, made by hand).
inline void writeFileBytes(const std::string &path, const QByteArray &bytes)
{
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace orvane::testsupport
