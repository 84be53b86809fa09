#pragma once

#include "wizards/WizardSLV.h"

namespace orvane::shell {

// The shell's side of the SLV autotune: the main window's port, status bar and Upload command,
// and the module variables the sequences read and set.
class ShellAutotuneHost : public wizards::AutotuneHost {
public:
    platform::SerialPort &port() override;
    int commTimeoutSeconds() override;
    forms::StatusBar &statusBar() override;
    void setProgressSwitch(const std::string &value) override;
    void upload() override;
    std::string currentParameterCode() override;
    bool german() override;
};

} // namespace orvane::shell
