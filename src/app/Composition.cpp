#include "app/Composition.h"

#include "document/common/ChangeMarking.h"
#include "document/common/Region.h"
#include "forms/Hook.h"
#include "link/RO100Setup.h"
#include "link/SetupHost.h"
#include "link/TransferSteps.h"
#include "link/da300/DA300ImageCodec.h"
#include "link/da300/DA300Setup.h"
#include "compare/CompareHost.h"
#include "marking/KYV32Compare.h"
#include "select/DA300Filler.h"
#include "select/RO100Filler.h"
#include "select/SelectionHost.h"
#include "select/frmSelect.h"
#include "shell/KYV32Main.h"
#include "shell/SetupTransfer.h"
#include "shell/SetupTransferHost.h"
#include "shell/ShellHosts.h"
#include "shell/AutotuneLink.h"
#include "wizards/WizardSLV.h"

namespace orvane::app {

namespace {

void require(bool present, const char *member)
{
    if (!present)
        throw forms::MissingHook(std::string("app::ProgramServices::") + member);
}

void checkComplete(const ProgramServices &s)
{
    require(s.forms.messageBox, "forms.messageBox");
    require(s.forms.sound, "forms.sound");
    require(s.forms.clock, "forms.clock");
    require(s.forms.dialogs, "forms.dialogs");
    require(s.forms.cursor, "forms.cursor");
    require(s.forms.modalHost, "forms.modalHost");
    require(s.forms.errorEscape, "forms.errorEscape");
    require(s.launcher, "launcher");
    require(static_cast<bool>(s.serialLines), "serialLines");
    require(static_cast<bool>(s.printers), "printers");
    require(static_cast<bool>(s.documentOpener), "documentOpener");
    require(static_cast<bool>(s.quit), "quit");
    require(static_cast<bool>(s.arrangeWindows), "arrangeWindows");
}

// Installs a function hook and gives back what it replaced when it goes.
template <class Signature>
class Installed {
public:
    using Function = typename forms::Hook<Signature>::Function;
    Installed(forms::Hook<Signature> &hook, Function f) : m_hook(hook), m_previous(hook.install(std::move(f))) {}
    ~Installed() { m_hook.install(std::move(m_previous)); }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;

private:
    forms::Hook<Signature> &m_hook;
    Function m_previous;
};

// Puts a value in force through an installer that returns the value it replaced; puts that one
// back when it goes.
class Undo {
public:
    template <class Value, class Installer>
    Undo(Installer install, Value value)
        : m_undo([install, previous = install(std::move(value))]() mutable { install(std::move(previous)); })
    {
    }
    ~Undo() { m_undo(); }
    Undo(const Undo &) = delete;
    Undo &operator=(const Undo &) = delete;

private:
    std::function<void()> m_undo;
};

// Download and Upload reach the store and load procedure of the document's family.
void storeSetup(document::DocumentFamily family, std::string &Target)
{
    if (family == document::DocumentFamily::RO100)
        link::StoreRO100Setup(Target);
    else
        link::da300::StoreDA300Setup(Target);
}
void loadSetup(document::DocumentFamily family, std::string &Source)
{
    if (family == document::DocumentFamily::RO100)
        link::LoadRO100Setup(Source);
    else
        link::da300::LoadDA300Setup(Source);
}

} // namespace

// Everything the composition installed, in the order of installation; removed in reverse order.
struct Composition::Parts {
    explicit Parts(const ProgramServices &s)
        : formServices(forms::installServices, s.forms),
          launcher(platform::setProcessLauncher, s.launcher),
          serialLines(platform::installSerialLineFactory, s.serialLines),
          printers(platform::installPrinterFactory, s.printers),
          opener(platform::setDocumentOpener, s.documentOpener),
          region(document::setRegionReader, document::RegionReader(&shell::SelectedRegion)),
          secondMotorSet(link::da300::setSecondMotorSetReader,
                         link::da300::SecondMotorSetReader(&shell::SecondMotorSetAvailable)),
          marking(document::installChangeMarking, static_cast<document::ChangeMarking *>(&changeMarker)),
          selection(select::installSelectionHost, static_cast<select::SelectionHost *>(&selectionHost)),
          fillRO100(select::FillRO100Document, &select::ro100::FillRO100Document),
          fillRO100German(select::FillRO100Document2, &select::ro100::FillRO100Document2),
          fillDA300(select::FillDA300Document, &select::da300::FillDA300Document),
          fillDA300German(select::FillDA300Document2, &select::da300::FillDA300Document2),
          modelSelection(shell::ShowModelSelection, &select::ShowModelSelection),
          programEnd(shell::OnProgramEnd, s.quit),
          arrange(shell::frmMain::OnArrange, s.arrangeWindows),
          storeSetup(shell::StoreSetup, &app::storeSetup),
          loadSetup(shell::LoadSetup, &app::loadSetup),
          transferSteps(
              [](link::TransferSteps *steps) {
                  link::TransferSteps *previous = link::transferSteps();
                  link::setTransferSteps(steps);
                  return previous;
              },
              &shell::transferSteps()),
          setupHost(link::installSetupHost, static_cast<link::SetupHost *>(&setupTransferHost)),
          autotune(wizards::installAutotuneHost, static_cast<wizards::AutotuneHost *>(&autotuneHost)),
          compareHost(compare::installCompareHost, static_cast<compare::CompareHost *>(&compareFilesHost))
    {
    }

    // The program's own implementations of the interfaces that lower layers declare.
    marking::ChangeMarker changeMarker;
    shell::ModelSelectionHost selectionHost;
    shell::SetupTransferHost setupTransferHost;
    shell::ShellAutotuneHost autotuneHost;
    shell::CompareFilesHost compareFilesHost;

    Undo formServices;
    Undo launcher;
    Undo serialLines;
    Undo printers;
    Undo opener;
    Undo region;
    Undo secondMotorSet;
    Undo marking;
    Undo selection;
    Installed<void(document::SetupDocument &)> fillRO100;
    Installed<void(document::SetupDocument &)> fillRO100German;
    Installed<void(document::SetupDocument &)> fillDA300;
    Installed<void(document::SetupDocument &)> fillDA300German;
    Installed<void()> modelSelection;
    Installed<void()> programEnd;
    Installed<void(shell::frmMain::Arrangement)> arrange;
    Installed<void(document::DocumentFamily, std::string &)> storeSetup;
    Installed<void(document::DocumentFamily, std::string &)> loadSetup;
    Undo transferSteps;
    Undo setupHost;
    Undo autotune;
    Undo compareHost;
};

Composition::Composition(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}
Composition::Composition(Composition &&) noexcept = default;
Composition::~Composition() = default;

Composition composeProgram(const ProgramServices &services)
{
    checkComplete(services);
    return Composition(std::make_unique<Composition::Parts>(services));
}

} // namespace orvane::app
