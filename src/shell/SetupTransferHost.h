#pragma once

#include "link/SetupHost.h"

namespace orvane::shell {

// The shell's side of storing and loading set-ups: the main window's serial port, status bar and
// file dialog, the options' language, the module variables and the document creators.
class SetupTransferHost : public link::SetupHost {
public:
    platform::SerialPort &serialPort() override;
    forms::StatusBar &statusBar() override;
    forms::CommonDialog &commonDialog() override;
    int commTimeoutSeconds() override;
    bool germanSelected() override;
    std::string currentParameterCode() override;
    void suppressMarking() override;
    void releaseMarking() override;
    void createDocument(const std::string &model, const std::string &voltageClass, const std::string &path) override;
    void createDA300Document(const std::string &model, const std::string &voltageClass,
                             const std::string &path) override;
};

} // namespace orvane::shell
