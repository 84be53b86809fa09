#pragma once

#include <stdexcept>
#include <string>

namespace orvane::forms {

// A run-time error with the classic number, source and description. Every procedure that
// "catches run-time errors" in the program catches this type.
class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(int number);
    RunTimeError(int number, std::string description, std::string source = defaultSource());

    int number() const noexcept { return m_number; }
    const std::string &source() const noexcept { return m_source; }
    const std::string &description() const noexcept { return m_description; }
    const std::string &helpFile() const noexcept { return m_helpFile; }
    int helpContext() const noexcept { return m_helpContext; }

    RunTimeError &withHelp(std::string file, int context);

    // The source every error raised by the program names.
    static std::string defaultSource() { return "Orvane"; }

    // The classic description of an error number ("Application-defined or object-defined error"
    // for numbers that have none of their own).
    static std::string classicDescription(int number);

private:
    int m_number;
    std::string m_source;
    std::string m_description;
    std::string m_helpFile;
    int m_helpContext = 0;
};

// The error numbers the program raises or expects by name.
namespace err {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFound = 53;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PathFileAccessError = 75;
inline constexpr int ControlArrayElementMissing = 340;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidPropertyArrayIndex = 381;
inline constexpr int PropertyCannotBeSet = 383;
inline constexpr int CancelSelected = 32755;
} // namespace err

[[noreturn]] void raise(int number);

} // namespace orvane::forms
