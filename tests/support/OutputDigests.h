#pragma once

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <QCryptographicHash>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace orvane::testsupport {

// Whole outputs of many cases (a listing, a print transcript) kept as one digest each: a fixture
// of lines "<case>|<line count>|<SHA-256 of the lines, each ended by a line feed>". With
// ORVANE_WRITE_FIXTURES set, the file is written anew first.
class OutputDigests {
public:
    void add(const std::string &name, const std::vector<std::string> &lines)
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const std::string &line : lines) {
            hash.addData(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
            hash.addData(QByteArrayView("\n", 1));
        }
        m_entries[name] = std::to_string(lines.size()) + "|" + hash.result().toHex().toStdString();
    }

    // Compares with the fixture at path, case by case.
    void check(const std::string &path) const
    {
        if (qEnvironmentVariableIsSet("ORVANE_WRITE_FIXTURES")) {
            std::ofstream out(path, std::ios::binary);
            for (const auto &[name, digest] : m_entries)
                out << name << '|' << digest << '\n';
        }
        std::map<std::string, std::string> recorded;
        std::ifstream in(path, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            const auto bar = line.find('|');
            recorded[line.substr(0, bar)] = line.substr(bar + 1);
        }
        EXPECT_EQ(recorded.size(), m_entries.size());
        for (const auto &[name, digest] : m_entries)
            EXPECT_EQ(digest, recorded[name]) << name;
    }

private:
    std::map<std::string, std::string> m_entries;
};

} // namespace orvane::testsupport
