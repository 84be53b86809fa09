#include "forms/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QtEndian>

#include "forms/RunTimeError.h"

namespace orvane::forms {

namespace {

// Windows-1252 bytes 0x80..0x9F; the undefined ones map to the control character of the same
// number. (The code page is not among the encodings QStringConverter always provides, and its
// optional ICU codecs differ on the undefined bytes.)
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t decodeByte(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte);
}

// The byte for a code point, or -1.
int encodeCodePoint(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<int>(code);
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), code);
    return found == kHighControls.end() ? -1
                                        : 0x80 + static_cast<int>(found - kHighControls.begin());
}

QByteArray encode(std::string_view utf8)
{
    return QByteArray::fromStdString(utf8ToCp1252(utf8));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The error of a failed file operation with the system's reason for it.
RunTimeError fileError(int number, const QFileDevice &file)
{
    return std::move(RunTimeError(number).withReason(file.errorString().toStdString()));
}

// Why the file that st describes is not read, or None.
FileRefusal refusalOf(const struct stat &st)
{
    if (!S_ISREG(st.st_mode))
        return FileRefusal::NotRegular;
    if (st.st_size > MaxDataFileBytes)
        return FileRefusal::TooLarge;
    return FileRefusal::None;
}

RunTimeError refusedFile(FileRefusal refusal)
{
    const std::string reason = refusal == FileRefusal::TooLarge ? qt_error_string(EFBIG).toStdString()
                                                                : std::string("Not a regular file");
    return std::move(RunTimeError(err::PathFileAccessError).withReason(reason));
}

RunTimeError systemError(int number, int error)
{
    return std::move(RunTimeError(number).withReason(qt_error_string(error).toStdString()));
}

// Opens the file at path for reading: only a regular file of at most MaxDataFileBytes, and
// without waiting, so that a named pipe or a device can neither stall the program nor feed it
// without end. The type is told before the open (opening a device may act on it) and again by
// the open file (the path may have changed in between).
void openDataFile(const std::string &path, QFile &file)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw systemError(errno == ENOENT ? err::FileNotFound : err::PathFileAccessError, errno);
    if (const FileRefusal refusal = refusalOf(st); refusal != FileRefusal::None)
        throw refusedFile(refusal);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw systemError(errno == ENOENT ? err::FileNotFound : err::PathFileAccessError, errno);
    const bool known = ::fstat(fd, &st) == 0;
    const int error = errno;
    if (!known || refusalOf(st) != FileRefusal::None) {
        const RunTimeError failure =
            known ? refusedFile(refusalOf(st)) : systemError(err::PathFileAccessError, error);
        ::close(fd);
        throw failure;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw fileError(err::PathFileAccessError, file);
    }
}

} // namespace

QByteArray readFileStart(const std::string &path, qsizetype count)
{
    QFile file;
    openDataFile(path, file);
    QByteArray bytes = file.read(count);
    if (file.error() != QFileDevice::NoError)
        throw fileError(err::PathFileAccessError, file);
    return bytes;
}

namespace {

// The whole file, refused when it has grown beyond the bound since it was opened.
QByteArray readWholeFile(const std::string &path)
{
    QByteArray bytes = readFileStart(path, MaxDataFileBytes + 1);
    if (bytes.size() > MaxDataFileBytes)
        throw refusedFile(FileRefusal::TooLarge);
    return bytes;
}

void checkPosition(qint64 pos)
{
    if (pos < 1)
        throw RunTimeError(63, "Bad record number");
}

template <typename T>
T getValue(const BinaryFile &file, qint64 pos)
{
    const QByteArray bytes = file.getBytes(pos, sizeof(T));
    return qFromLittleEndian<T>(bytes.constData());
}

template <typename T>
void putValue(BinaryFile &file, qint64 pos, T value)
{
    QByteArray bytes(sizeof(T), '\0');
    qToLittleEndian<T>(value, bytes.data());
    file.putBytes(pos, bytes);
}

constexpr std::uint16_t kStringType = 8;

// Gives the file being written the owner and group of the file it replaces, or the group alone,
// or neither: whatever this user may. (Before the mode bits are set: a change of owner clears
// set-id bits.)
bool keepOwnership(const QFileDevice &file, const struct stat &replaced)
{
    return ::fchown(file.handle(), replaced.st_uid, replaced.st_gid) == 0
        || ::fchown(file.handle(), static_cast<uid_t>(-1), replaced.st_gid) == 0;
}

} // namespace

// --- Reading -------------------------------------------------------------------------------

FileRefusal fileRefusal(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? refusalOf(st) : FileRefusal::None;
}

// --- Windows-1252 -------------------------------------------------------------------------

std::string cp1252ToUtf8(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [](char c) { return QChar(decodeByte(static_cast<unsigned char>(c))); });
    return text.toStdString();
}

std::string utf8ToCp1252(std::string_view utf8, char replacement)
{
    const QList<uint> codes =
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(codes.size()));
    for (const uint code : codes) {
        const int byte = encodeCodePoint(code);
        bytes += byte < 0 ? replacement : static_cast<char>(byte);
    }
    return bytes;
}

std::string cp1252Characters(std::string_view utf8)
{
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(utf8);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QList<uint> codes = text.toUcs4();
    codes.removeIf([](uint code) { return encodeCodePoint(code) < 0; });
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData()), codes.size()).toStdString();
}

// --- SequentialReader -----------------------------------------------------------------------

SequentialReader::SequentialReader(QByteArray bytes) : m_bytes(std::move(bytes))
{
    const qsizetype endMark = m_bytes.indexOf('\x1A');
    m_end = endMark < 0 ? m_bytes.size() : endMark;
}

SequentialReader SequentialReader::fromFile(const std::string &path)
{
    return SequentialReader(readWholeFile(path));
}

bool SequentialReader::atLineEnd() const
{
    return m_pos < m_end && (m_bytes[m_pos] == '\r' || m_bytes[m_pos] == '\n');
}

void SequentialReader::skipBlanks()
{
    while (m_pos < m_end && isBlank(m_bytes[m_pos]))
        ++m_pos;
}

void SequentialReader::skipLineEnd()
{
    if (m_pos < m_end && m_bytes[m_pos] == '\r')
        ++m_pos;
    if (m_pos < m_end && m_bytes[m_pos] == '\n')
        ++m_pos;
}

QByteArray SequentialReader::rawItem()
{
    if (eof())
        raise(err::InputPastEndOfFile);
    skipBlanks();
    QByteArray item;
    if (m_pos < m_end && m_bytes[m_pos] == '"') {
        const qsizetype start = m_pos + 1;
        qsizetype close = m_bytes.indexOf('"', start);
        if (close < 0 || close > m_end)
            close = m_end;
        item = m_bytes.mid(start, close - start);
        m_pos = std::min(close + 1, m_end);
        skipBlanks();
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_end && m_bytes[m_pos] != ',' && !atLineEnd())
            ++m_pos;
        item = m_bytes.mid(start, m_pos - start);
        while (!item.isEmpty() && isBlank(item.back()))
            item.chop(1);
    }
    if (m_pos < m_end && m_bytes[m_pos] == ',')
        ++m_pos;
    else
        skipLineEnd();
    return item;
}

std::string SequentialReader::readItem()
{
    return cp1252ToUtf8(rawItem().toStdString());
}

double SequentialReader::readNumber()
{
    const QByteArray item = rawItem().trimmed();
    if (item.isEmpty())
        return 0.0;
    // from_chars reads the number shape wanted here, except that it also knows "inf" and "nan"
    // and does not take a leading '+'.
    const auto numberChar = [](char c) {
        return (c >= '0' && c <= '9') || QByteArrayView("+-.eE").contains(c);
    };
    if (!std::all_of(item.begin(), item.end(), numberChar))
        raise(err::TypeMismatch);
    const char *first = item.constData();
    const char *last = first + item.size();
    if (*first == '+' && item.size() > 1 && item[1] != '-')
        ++first;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error != std::errc() || end != last)
        raise(err::TypeMismatch);
    return value;
}

std::string SequentialReader::readLine()
{
    if (eof())
        raise(err::InputPastEndOfFile);
    const qsizetype start = m_pos;
    while (m_pos < m_end && !atLineEnd())
        ++m_pos;
    const QByteArray line = m_bytes.mid(start, m_pos - start);
    skipLineEnd();
    return cp1252ToUtf8(line.toStdString());
}

// --- LineWriter -----------------------------------------------------------------------------

void LineWriter::writeLine(std::string_view utf8)
{
    m_bytes += encode(utf8);
    m_bytes += "\r\n";
}

void LineWriter::saveTo(const std::string &path) const
{
    atomicWrite(path, m_bytes);
}

// --- BinaryFile -----------------------------------------------------------------------------

BinaryFile BinaryFile::load(const std::string &path)
{
    return BinaryFile(readWholeFile(path));
}

void BinaryFile::save(const std::string &path) const
{
    atomicWrite(path, m_bytes);
}

QByteArray BinaryFile::getBytes(qint64 pos, qsizetype count) const
{
    checkPosition(pos);
    if (count < 0)
        raise(err::InvalidProcedureCall);
    QByteArray bytes = pos - 1 < m_bytes.size() ? m_bytes.mid(pos - 1, count) : QByteArray();
    bytes.resize(count, '\0');
    return bytes;
}

void BinaryFile::putBytes(qint64 pos, const QByteArray &bytes)
{
    checkPosition(pos);
    const qsizetype end = pos - 1 + bytes.size();
    if (end > m_bytes.size())
        m_bytes.resize(end, '\0');
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + (pos - 1));
}

std::uint8_t BinaryFile::getByte(qint64 pos) const
{
    return getValue<std::uint8_t>(*this, pos);
}

void BinaryFile::putByte(qint64 pos, std::uint8_t value)
{
    putValue(*this, pos, value);
}

std::int16_t BinaryFile::getInt16(qint64 pos) const
{
    return getValue<std::int16_t>(*this, pos);
}

void BinaryFile::putInt16(qint64 pos, std::int16_t value)
{
    putValue(*this, pos, value);
}

std::uint16_t BinaryFile::getUInt16(qint64 pos) const
{
    return getValue<std::uint16_t>(*this, pos);
}

void BinaryFile::putUInt16(qint64 pos, std::uint16_t value)
{
    putValue(*this, pos, value);
}

std::int32_t BinaryFile::getInt32(qint64 pos) const
{
    return getValue<std::int32_t>(*this, pos);
}

void BinaryFile::putInt32(qint64 pos, std::int32_t value)
{
    putValue(*this, pos, value);
}

qint64 BinaryFile::putVariantString(qint64 pos, std::string_view utf8)
{
    checkPosition(pos);
    const QByteArray text = encode(utf8);
    if (text.size() > std::numeric_limits<std::uint16_t>::max())
        raise(err::Overflow);
    putUInt16(pos, kStringType);
    putUInt16(pos + 2, static_cast<std::uint16_t>(text.size()));
    putBytes(pos + 4, text);
    return pos + 4 + text.size();
}

std::string BinaryFile::getVariantString(qint64 pos, qint64 *next) const
{
    if (getUInt16(pos) != kStringType)
        raise(err::TypeMismatch);
    const std::uint16_t count = getUInt16(pos + 2);
    if (pos + 3 + count > m_bytes.size())
        raise(err::InputPastEndOfFile);
    if (next)
        *next = pos + 4 + count;
    return cp1252ToUtf8(m_bytes.mid(pos + 3, count).toStdString());
}

// --- Saving -------------------------------------------------------------------------------

void atomicWrite(const std::string &path, const QByteArray &bytes)
{
    const QString fileName = QString::fromStdString(path);
    const QFileInfo target(fileName);
    if (!target.absoluteDir().exists())
        throw RunTimeError(76);
    // The file replaced keeps its mode bits, and its owner and group as far as this user may
    // give them (the superuser both, another user a group of theirs); where it may not, the new
    // file is this user's. One whose owner may not write it is refused, also when the system
    // would let this user (root) write it anyway.
    std::optional<QFileDevice::Permissions> kept;
    std::optional<struct stat> replaced;
    if (target.exists() && !target.isDir()) {
        constexpr QFileDevice::Permissions modeBits =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther;
        kept = target.permissions() & modeBits;
        if (!kept->testFlag(QFileDevice::WriteOwner))
            throw systemError(err::PathFileAccessError, EACCES);
        if (struct stat st {}; ::stat(path.c_str(), &st) == 0)
            replaced = st;
    }
    QSaveFile file(fileName);
    // Unbuffered, so that a write the disk cuts short (full, or over a size limit) shows here:
    // a buffered flush that writes only part of the bytes still commits the cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fileError(err::PathFileAccessError, file);
    if (replaced)
        keepOwnership(file, *replaced);
    if (kept && !file.setPermissions(*kept)) {
        const RunTimeError failure = fileError(err::PathFileAccessError, file);
        file.cancelWriting();
        throw failure;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        // A write the disk cuts short leaves Qt without words for it; the system has them.
        const int error = errno;
        const RunTimeError failure =
            error != 0 ? systemError(err::PathFileAccessError, error) : fileError(err::PathFileAccessError, file);
        file.cancelWriting();
        throw failure;
    }
    if (!file.commit())
        throw fileError(err::PathFileAccessError, file);
}

} // namespace orvane::forms
