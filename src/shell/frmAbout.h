#pragma once

#include <cstdint>
#include <string>

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace orvane::shell {

enum class Language;

// The about box: title, version and purpose of the program, and a button that starts the
// system-information tool. One class serves both windows, frmAbout in English and frmAbout2 in
// German; the box keeps the language it was made in.
class frmAbout : public forms::Form {
public:
    explicit frmAbout(shell::Language language);
    frmAbout();

    shell::Language language() const { return m_language; }

    forms::PictureBox picIcon{this, "picIcon"};
    forms::Label lblTitle{this, "lblTitle"};
    forms::Label Label1{this, "Label1"};
    forms::Label lblVersion{this, "lblVersion"};
    forms::Label lblDescription{this, "lblDescription"};
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::Label lblDisclaimer{this, "lblDisclaimer"};
    forms::CommandButton cmdOK{this, "cmdOK"};
    forms::CommandButton cmdSysInfo{this, "cmdSysInfo"};

    void cmdOK_Click();
    void cmdSysInfo_Click();

    // Finds and starts the system-information tool; tells the user when it cannot.
    void StartSysInfo();

    // Reads one value of the registry into KeyVal: a text as it stands, a 32-bit number as
    // hexadecimal digits. False (and KeyVal empty) when the key or the value cannot be read.
    bool GetKeyValue(std::int32_t KeyRoot, const std::string &KeyName, const std::string &SubKeyRef,
                     std::string &KeyVal);

protected:
    void Form_Load() override;

private:
    shell::Language m_language;
};

class frmAbout2 : public frmAbout {
public:
    frmAbout2();
};

// The registry root of the machine-wide keys.
inline constexpr std::int32_t HKEY_LOCAL_MACHINE = static_cast<std::int32_t>(0x80000002u);

} // namespace orvane::shell
