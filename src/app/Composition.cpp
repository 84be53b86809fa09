/*
 * Fills the program's seams with functions and interface objects and takes them out again when the
 * handle returned to the caller is destroyed. A root makes an Installer, which swaps a value into
 * a seam and records in its Parts how to put the former one back; done() then moves those Parts
 * into the returned Composition. Compositions that touch the same seam must go in the reverse
 * order of their making, since one that outlives a later one's start still restores just what it
 * found. If A is installed over X and B over A, dropping A first puts X in force, and dropping B
 * then brings back A's piece, which may be gone.
 */
#include "app/Composition.h"

#include <vector>

#include "compare/CompareHost.h"
#include "document/common/ChangeMarking.h"
#include "document/common/DocumentHost.h"
#include "document/common/Region.h"
#include "forms/Hook.h"
#include "link/RO100Setup.h"
#include "link/SetupHost.h"
#include "link/TransferSteps.h"
#include "link/da300/DA300ImageCodec.h"
#include "link/da300/DA300Setup.h"
#include "listing/ListingLines.h"
#include "marking/KYV32Compare.h"
#include "select/DA300Filler.h"
#include "select/RO100Filler.h"
#include "select/SelectionHost.h"
#include "select/frmSelect.h"
#include "shell/AutotuneLink.h"
#include "shell/KYV32Main.h"
#include "shell/SetupTransfer.h"
#include "shell/SetupTransferHost.h"
#include "shell/ShellHosts.h"
#include "wizards/WizardSLV.h"

namespace orvane::app {

// Everything one root installed and owns. Each installation leaves an undo step; the steps run
// in reverse order when the parts go, before the owned pieces are destroyed.
struct Composition::Parts {
    Parts() = default;
    Parts(const Parts &) = delete;
    Parts &operator=(const Parts &) = delete;
    ~Parts()
    {
        while (!undo.empty()) {
            // Moved out first because pop_back destroys the element. The step, with the former
            // value it captured, then dies at the end of this pass, before the next older step
            // runs.
            std::function<void()> step = std::move(undo.back());
            undo.pop_back();
            step();
        }
    }

    // A shared_ptr<void> keeps the deleter of the type it was made from, so pieces of unrelated
    // classes can share one list and still be destroyed correctly.
    std::vector<std::shared_ptr<void>> owned;
    std::vector<std::function<void()>> undo;
};

// The only maker of forms::InstallKey: every installation of the program goes through here.
class Installer {
public:
    Installer() : m_parts(std::make_unique<Composition::Parts>()) {}

    static forms::InstallKey key() { return forms::InstallKey(); }

    // Puts value in force in seam; the one there was comes back when the composition goes.
    template <class Seam>
    void install(Seam &seam, typename Seam::Value value)
    {
        // The seam hands back what it held, empty or not, so an empty seam is empty again after
        // the undo. The step holds the seam by reference: the seam must outlive the composition.
        auto previous = seam.install(key(), std::move(value));
        m_parts->undo.push_back(
            [&seam, previous = std::move(previous)]() mutable { seam.install(key(), std::move(previous)); });
    }

    // The given value when it is set, else the program's own.
    template <class Seam, class Value, class Own>
    void install(Seam &seam, const Value &given, Own own)
    {
        // An empty std::function or a null pointer counts as not given.
        if (given)
            install(seam, typename Seam::Value(given));
        else
            install(seam, typename Seam::Value(std::move(own)));
    }

    // An implementation of an interface that lives as long as the composition.
    template <class T>
    T *own()
    {
        // The raw pointer stays valid until the Parts go; their destructor body has by then taken
        // it out of the seam.
        auto piece = std::make_shared<T>();
        m_parts->owned.push_back(piece);
        return piece.get();
    }

    // Runs when the composition goes, in its place among the undo steps.
    void atUndo(std::function<void()> step) { m_parts->undo.push_back(std::move(step)); }

    // Keeps another root's installations; they go back in their place among this one's.
    void take(Composition &&part)
    {
        // std::function needs a copyable callable, which a captured unique_ptr would prevent,
        // hence the shared_ptr. The step holds the last reference, so its reset runs the other
        // root's whole undo list at that point. The Composition passed in is left empty and its
        // destructor does nothing.
        std::shared_ptr<Composition::Parts> parts(std::move(part.m_parts));
        m_parts->undo.push_back([parts]() mutable { parts.reset(); });
    }

    // Leaves the installer without Parts, so nothing may be installed through it afterwards. If a
    // root throws before this call, the installer still owns the Parts and its destruction rolls
    // back what was installed so far.
    Composition done() { return Composition(std::move(m_parts)); }

private:
    std::unique_ptr<Composition::Parts> m_parts;
};

namespace {

void require(bool present, const char *member)
{
    // A null launcher, for example, raises MissingHook with the text
    // "app::ProgramServices::launcher".
    if (!present)
        throw forms::MissingHook(std::string("app::ProgramServices::") + member);
}

void checkShellServices(const ProgramServices &s)
{
    require(s.launcher, "launcher");
    require(static_cast<bool>(s.documentOpener), "documentOpener");
    require(static_cast<bool>(s.quit), "quit");
    require(static_cast<bool>(s.arrangeWindows), "arrangeWindows");
    require(static_cast<bool>(s.screenArea), "screenArea");
}

void checkComplete(const ProgramServices &s)
{
    // The checks follow the order in which the members are declared, so with several missing, the
    // first declared is the one named.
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
    checkShellServices(s);
}

// A given interface when there is one, else the program's own, owned by the composition.
template <class Own, class Interface>
Interface *givenOr(Installer &installer, Interface *given)
{
    // A given object is not owned here: the caller must keep it alive as long as the composition.
    // The program's own is made just when none is given.
    return given ? given : static_cast<Interface *>(installer.own<Own>());
}

} // namespace

void storeSetup(document::DocumentFamily family, std::string &Target)
{
    // Target is passed on by reference, so what the family's procedure writes into it, such as a
    // result word, reaches the caller. Any family other than RO100 takes the DA300 road.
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

forms::InstallKey Uninstalled::key() { return Installer::key(); }

// The constructor, move and destructor are defined here because deleting the Parts needs their
// full definition, which the header doesn't have. A moved-from Composition holds null and undoes
// nothing.
Composition::Composition(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}
Composition::Composition(Composition &&) noexcept = default;
Composition::~Composition() = default;

Composition composeServices(const forms::Services &services)
{
    Installer installer;
    forms::ServiceSlots &seams = forms::serviceSlots();
    // Values go in as given, null included, so a null member also hides a service installed
    // earlier until this composition goes.
    installer.install(seams.messageBox, services.messageBox);
    installer.install(seams.sound, services.sound);
    installer.install(seams.clock, services.clock);
    installer.install(seams.dialogs, services.dialogs);
    installer.install(seams.cursor, services.cursor);
    installer.install(seams.modalHost, services.modalHost);
    installer.install(seams.errorEscape, services.errorEscape);
    return installer.done();
}

Composition composeSerialLines(platform::SerialLineFactory lines)
{
    Installer installer;
    installer.install(platform::serialLineFactory(), std::move(lines));
    return installer.done();
}

Composition composePrinters(platform::PrinterFactory printers)
{
    Installer installer;
    // The printer made by the factory that goes is dropped with it.
    installer.atUndo(&platform::dropThePrinter);
    // Its restoring step lies after the drop in the list and so runs before it: on the way out the
    // former factory is back in force first, then the printer is dropped.
    installer.install(platform::printerFactory(), std::move(printers));
    // Without this, a printer made by the former factory would stay in use after the new factory
    // is installed.
    platform::dropThePrinter();
    return installer.done();
}

Composition composeDocuments(const DocumentPieces &pieces)
{
    Installer installer;
    installer.install(document::regionReader(), pieces.region, &shell::SelectedRegion);
    installer.install(document::changeMarkingSlot(), givenOr<marking::ChangeMarker>(installer, pieces.marking));
    installer.install(select::selectionHostSlot(), givenOr<shell::ModelSelectionHost>(installer, pieces.selection));
    installer.install(document::documentHostSlot(), givenOr<shell::MainWindowDocumentHost>(installer, pieces.host));
    installer.install(select::FillRO100Document, pieces.fillRO100, &select::ro100::FillRO100Document);
    installer.install(select::FillRO100Document2, pieces.fillRO100German, &select::ro100::FillRO100Document2);
    installer.install(select::FillDA300Document, pieces.fillDA300, &select::da300::FillDA300Document);
    installer.install(select::FillDA300Document2, pieces.fillDA300German, &select::da300::FillDA300Document2);
    // An empty function rather than an empty seam, since calling a seam with nothing installed
    // raises MissingHook.
    installer.install(listing::listingLineProbe(), pieces.listingLine, [](int) {});
    return installer.done();
}

Composition composeLink(const LinkPieces &pieces)
{
    Installer installer;
    installer.install(link::setupHostSlot(), givenOr<shell::SetupTransferHost>(installer, pieces.setupHost));
    // The default is an object the shell already has, so it is neither made nor owned here, unlike
    // the defaults that givenOr makes.
    installer.install(link::transferStepsSlot(), pieces.steps ? pieces.steps : &shell::transferSteps());
    installer.install(link::da300::secondMotorSetReader(), pieces.secondMotorSet, &shell::SecondMotorSetAvailable);
    installer.install(shell::StoreSetup, pieces.storeSetup, &app::storeSetup);
    installer.install(shell::LoadSetup, pieces.loadSetup, &app::loadSetup);
    installer.install(shell::StepProgressProbe, pieces.stepProbe, [](const std::string &) {});
    return installer.done();
}

Composition composeShell(const ProgramServices &services, const ShellPieces &pieces)
{
    // Runs before the installer exists, so a refusal leaves the seams untouched.
    checkShellServices(services);
    Installer installer;
    installer.install(platform::launcherSlot(), services.launcher);
    installer.install(platform::documentOpener(), services.documentOpener);
    installer.install(shell::OnProgramEnd, services.quit);
    installer.install(shell::OnArrange, services.arrangeWindows);
    installer.install(shell::AvailableScreenArea, services.screenArea);
    installer.install(shell::ShowModelSelection, pieces.showModelSelection, &select::ShowModelSelection);
    installer.install(wizards::autotuneHostSlot(), givenOr<shell::ShellAutotuneHost>(installer, pieces.autotune));
    installer.install(compare::compareHostSlot(), givenOr<shell::CompareFilesHost>(installer, pieces.compare));
    return installer.done();
}

Composition composeView(ui::CustomWidgetFactory customWidgets)
{
    Installer installer;
    installer.install(ui::customWidgetFactory(), std::move(customWidgets));
    return installer.done();
}

Composition composeProgram(const ProgramServices &services, const ProgramPieces &pieces)
{
    // Covers the shell's services too, so composeShell's own check can't fail halfway through the
    // wiring below.
    checkComplete(services);
    Installer installer;
    // Services go in first and so come out last: undoing runs shell, link, documents, printers,
    // serial lines, then services. If composeLink threw, the four parts already taken would be
    // undone in that same order.
    installer.take(composeServices(services.forms));
    installer.take(composeSerialLines(services.serialLines));
    installer.take(composePrinters(services.printers));
    installer.take(composeDocuments(pieces.documents));
    installer.take(composeLink(pieces.link));
    installer.take(composeShell(services, pieces.shell));
    return installer.done();
}

} // namespace orvane::app
