/*
 * Builds run-time errors from a number, looking up the classic text when the caller gives none,
 * and throws them through raise().
 */
#include "forms/RunTimeError.h"

namespace orvane::forms {

// The source is left to the default argument, so errors made from a number alone name the program.
RunTimeError::RunTimeError(int number) : RunTimeError(number, classicDescription(number)) {}

// The base class copies the description before the last initializer moves it away, so what() and
// description() hold the same text.
RunTimeError::RunTimeError(int number, std::string description, std::string source)
    : std::runtime_error(description), m_number(number), m_source(std::move(source)),
      m_description(std::move(description))
{
}

// Returns the error itself, so help details can be added in the same expression that creates it.
RunTimeError &RunTimeError::withHelp(std::string file, int context)
{
    m_helpFile = std::move(file);
    m_helpContext = context;
    return *this;
}

std::string RunTimeError::classicDescription(int number)
{
    switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    // The question mark is part of the returned text; no index is filled in here.
    case 340: return "Control array element '?' doesn't exist";
    case 360: return "Object already loaded";
    case 364: return "Object was unloaded";
    case 380: return "Invalid property value";
    case 381: return "Invalid property array index";
    case 383: return "'Text' property is read-only";
    case 400: return "Form already displayed; can't show modally";
    case 8002: return "Invalid port number";
    case 8005: return "Port already open";
    case 8012: return "The device is not open";
    case 8015: return "Could not set comm state";
    case 32755: return "Cancel was selected.";
    // Numbers without a text of their own end here; 384, raised by Form::Move, is one.
    default: return "Application-defined or object-defined error";
    }
}

void raise(int number)
{
    throw RunTimeError(number);
}

} // namespace orvane::forms
