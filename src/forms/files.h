#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <QByteArray>

// The program's data files: Windows-1252 text, comma-separated items read in sequence, lines
// written with CRLF, little-endian binary records at 1-based positions, and replacing a file so
// that a failed save leaves the previous file intact. Paths are UTF-8.
namespace orvane::forms {

// --- Reading -------------------------------------------------------------------------------

// The largest file the program reads: 1 MiB. Its own files are a few kilobytes at most (a set-up
// file about 1 KB, an import file about 3 KB, the settings files less), so a larger one is none
// of them, and refusing it costs no time.
inline constexpr qint64 MaxDataFileBytes = qint64(1) << 20;

// Why the program does not read a file: it is no regular file (a folder, a named pipe, a
// device), or it is larger than MaxDataFileBytes.
enum class FileRefusal { None, NotRegular, TooLarge };

// The refusal of the file at path; None also when there is no such file.
FileRefusal fileRefusal(const std::string &path);

// At most count bytes from the start of the file at path. Every read of a file here opens only a
// regular file of at most MaxDataFileBytes and never waits on it: a missing file raises File not
// found (53); an unreadable, refused (see FileRefusal) or failing one Path/File access error (75).
QByteArray readFileStart(const std::string &path, qsizetype count);

// --- Windows-1252 -------------------------------------------------------------------------

// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) decode to the control characters of the same number.
std::string cp1252ToUtf8(std::string_view bytes);

// Encodes UTF-8 text as Windows-1252; characters the code page lacks (and malformed UTF-8)
// become the replacement byte.
std::string utf8ToCp1252(std::string_view utf8, char replacement = '?');

// The characters of a UTF-8 text that Windows-1252 holds, in their order; the others (and
// malformed UTF-8) are left out. What it gives comes back unchanged through utf8ToCp1252 and
// cp1252ToUtf8.
std::string cp1252Characters(std::string_view utf8);

// --- Sequential text files ------------------------------------------------------------------

// Reads comma-separated items and whole lines from Windows-1252 text. Leading spaces and tabs of
// an item are skipped. A quoted item runs to its closing quote (commas and line ends inside are
// kept); an unquoted item ends at a comma or line end and loses its trailing blanks. After an
// item the following blanks and one comma or line end are consumed. CRLF, LF and a lone CR end a
// line; a Ctrl-Z byte ends the data. Reading when nothing is left raises 62.
class SequentialReader {
public:
    explicit SequentialReader(QByteArray bytes);

    // Raises File not found (53) or Path/File access error (75).
    static SequentialReader fromFile(const std::string &path);

    // The next item as UTF-8 ("" for an empty line or an empty field).
    std::string readItem();

    // The next item as a number: optional blanks, a sign, digits, "." and an exponent; an empty
    // item gives 0, anything else raises Type mismatch (13).
    double readNumber();

    // The rest of the current line without its line end.
    std::string readLine();

    // True when nothing is left to read.
    bool eof() const { return m_pos >= m_end; }

private:
    QByteArray rawItem();
    void skipBlanks();
    void skipLineEnd();
    bool atLineEnd() const;

    QByteArray m_bytes;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
};

// --- Line output ----------------------------------------------------------------------------

// Collects lines of text as Windows-1252, each ended by CRLF.
class LineWriter {
public:
    void writeLine(std::string_view utf8 = {});

    const QByteArray &bytes() const { return m_bytes; }

    // Replaces the file at path with the collected lines (see atomicWrite).
    void saveTo(const std::string &path) const;

private:
    QByteArray m_bytes;
};

// --- Binary records -------------------------------------------------------------------------

// Little-endian values at 1-based byte positions of a buffer. Reading beyond the end yields zero
// bytes; writing beyond the end first grows the buffer with zero bytes. A position below 1 raises
// Bad record number (63).
class BinaryFile {
public:
    BinaryFile() = default;
    explicit BinaryFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // Raises File not found (53) or Path/File access error (75).
    static BinaryFile load(const std::string &path);

    // Replaces the file at path with the buffer (see atomicWrite).
    void save(const std::string &path) const;

    const QByteArray &bytes() const { return m_bytes; }
    qsizetype size() const { return m_bytes.size(); }

    std::uint8_t getByte(qint64 pos) const;
    void putByte(qint64 pos, std::uint8_t value);
    std::int16_t getInt16(qint64 pos) const;
    void putInt16(qint64 pos, std::int16_t value);
    std::uint16_t getUInt16(qint64 pos) const;
    void putUInt16(qint64 pos, std::uint16_t value);
    std::int32_t getInt32(qint64 pos) const;
    void putInt32(qint64 pos, std::int32_t value);
    QByteArray getBytes(qint64 pos, qsizetype count) const;
    void putBytes(qint64 pos, const QByteArray &bytes);

    // A text field stored as a tagged value: the 16-bit type word 8, the 16-bit byte count and
    // the Windows-1252 bytes. Returns the position after the field. A text of more than 65535
    // bytes raises Overflow (6).
    qint64 putVariantString(qint64 pos, std::string_view utf8);

    // Reads such a field back; the position after it goes to *next when given. Another type word
    // raises Type mismatch (13), a count beyond the end Input past end of file (62).
    std::string getVariantString(qint64 pos, qint64 *next = nullptr) const;

private:
    QByteArray m_bytes;
};

// --- Saving -------------------------------------------------------------------------------

// Writes bytes to a temporary file in the target's folder and renames it over the target, so a
// failed write leaves the old file intact. A file replaced keeps its mode bits, and its owner and
// group where this user may set them (the superuser both, another user a group they belong to;
// where not, the save goes on); one that its owner may not write is refused (75), whoever saves.
// Raises Path not found (76) when the folder does not exist and Path/File access error (75) for
// any other failure. Errors 53 and 75 of these file helpers carry the system's reason.
void atomicWrite(const std::string &path, const QByteArray &bytes);

} // namespace orvane::forms
