// orvane-snapshot <output-folder>
//
// Writes what a user can see of every new set-up the model selection offers, in every region of
// the factory defaults and both languages, to files, so that two builds can be compared byte for
// byte. For each document, named <model>-<region>-<language>:
//   .controls  the control dump of the document window, then each control's colours, font and place
//   .listing   the bytes File, Create Text File writes
//   .print     the print-out of File, Print on the recording printer, with every printed item
//   .setup     the bytes File, Save writes
//   .image     the family's drive image of the document, coded over an all-zero image, in hex
// and the same for one document of each variant with a slider, a list and the project text
// changed as a user changes them (named ...-edited).
//
// The program runs as its composition root wires it, with scripted services, the fake clock and
// a fixed locale; settings live in a temporary folder. Exits 1 when anything goes wrong (a
// message box, an escaped run-time error, a missing document).

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include "app/Composition.h"
#include "document/common/Region.h"
#include "document/common/SetupDocument.h"
#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "forms/Controls.h"
#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "link/RO100ParameterImage.h"
#include "link/da300/DA300ImageCodec.h"
#include "platform/Printer.h"
#include "platform/ProcessLauncher.h"
#include "platform/SerialPort.h"
#include "select/frmSelect.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"
#include "support/ControlDump.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedServices.h"

namespace {

using namespace orvane;
using document::SetupDocument;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RefusingLauncher : public platform::ProcessLauncher {
public:
    void start(const std::string &programPath, const std::string &) override
    {
        throw Failure("the snapshot starts no programs: " + programPath);
    }
};

const char *const kRegionNames[] = {"European", "US", "Japanese"};
const char *const kLanguageNames[] = {"English", "German"};

// Anything but [A-Za-z0-9._-] becomes '_'.
std::string safeName(const std::string &text)
{
    std::string out = text;
    for (char &c : out) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '_' || c == '-';
        if (!keep)
            c = '_';
    }
    return out;
}

QByteArray joinLines(const std::vector<std::string> &lines)
{
    QByteArray out;
    for (const std::string &line : lines) {
        out += QByteArray::fromStdString(line);
        out += '\n';
    }
    return out;
}

QByteArray hexLines(const std::string &title, const std::uint8_t *data, std::size_t size)
{
    QByteArray out = QByteArray::fromStdString(title) + " (" + QByteArray::number(qulonglong(size)) + " bytes)\n";
    for (std::size_t at = 0; at < size; at += 16) {
        const QByteArray row(reinterpret_cast<const char *>(data + at), qsizetype(std::min<std::size_t>(16, size - at)));
        out += QByteArray::number(qulonglong(at), 16).rightJustified(4, '0') + "  " + row.toHex(' ') + '\n';
    }
    return out;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Failure("cannot read " + path.toStdString());
    return f.readAll();
}

// One variant of the model selection and the models its list offers.
struct Offered {
    int variant;
    std::vector<std::string> models;
};

class Snapshot {
public:
    explicit Snapshot(const QString &outFolder) : m_out(outFolder)
    {
        if (!m_work.isValid())
            throw Failure("no temporary folder");
        QDir(m_work.path()).mkpath("windows");
        QDir(m_work.path()).mkpath("user");
        QDir(m_work.path()).mkpath("files");
        qputenv("ORVANE_WINDIR", (m_work.path() + "/windows").toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_work.path() + "/user");
        // The print-out's date in a fixed short form.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        shell::ResetModuleState();
        shell::ProgressSwitch = "OFF";
        m_program.emplace(app::composeProgram(services()));
        shell::MainForm = &mainForm();
        select::ResetSelectState();
    }
    ~Snapshot()
    {
        m_program.reset();
        shell::ResetModuleState();
    }

    // The variants and models as the model selection lists them.
    std::vector<Offered> offered()
    {
        std::vector<Offered> out;
        withSelection([&](select::frmSelect &d) {
            d.SelectInv.forEach([&](int k, const forms::OptionButton &) {
                Offered o{k, {}};
                const forms::ComboBox &list = d.modelList(k);
                for (int i = 0; i < list.ListCount(); ++i)
                    o.models.push_back(list.List(i));
                out.push_back(std::move(o));
            });
            d.CancelButton.userClick();
        });
        return out;
    }

    // A new document of the item of the variant's list, in the region and language, as File,
    // New makes it; edit changes it before its outputs are written.
    int write(const Offered &o, int item, int region, int language, bool edit)
    {
        chooseOptions(region, language);
        // Every document is the first of its run, so that its caption does not depend on the
        // documents written before it.
        select::ResetSelectState();
        withSelection([&](select::frmSelect &d) {
            d.SelectInv(o.variant).userClick();
            d.modelList(o.variant).userPick(item);
            d.OKButton.userClick();
        });
        SetupDocument *doc = document::activeSetupDocument();
        if (!doc)
            throw Failure("no document for " + o.models[size_t(item)]);
        if (edit)
            editAsUser(*doc);
        check("creating " + o.models[size_t(item)]);

        const std::string base = safeName(o.models[size_t(item)] + "-" + kRegionNames[region] + "-" +
                                          kLanguageNames[language] + (edit ? "-edited" : ""));
        put(base + ".controls", controls(*doc));
        put(base + ".listing", listing(base));
        put(base + ".print", printOut());
        put(base + ".image", image(*doc));
        // Saving changes the caption and FileSave: it comes last.
        put(base + ".setup", saved(base));
        check("the outputs of " + base);

        if (!doc->Unload())
            throw Failure("the document of " + base + " stayed open");
        return 5;
    }

private:
    app::ProgramServices services()
    {
        app::ProgramServices s;
        s.forms = m_env.formServices();
        s.launcher = &m_launcher;
        s.serialLines = []() -> std::unique_ptr<platform::SerialLine> {
            throw platform::serialError(platform::serialerr::NoSuchPort, 1, {}, "no serial lines in a snapshot");
        };
        s.printers = [] { return std::make_unique<testsupport::RecordingPrinter>(); };
        s.documentOpener = [](const std::string &) { return false; };
        s.quit = [] {};
        s.arrangeWindows = [](shell::frmMain::Arrangement) {};
        s.screenArea = [] { return std::optional<shell::ScreenArea>(); };
        return s;
    }

    static shell::frmMain &mainForm() { return forms::instance<shell::frmMain>(); }
    static shell::frmOptions &options() { return forms::instance<shell::frmOptions>(); }
    static testsupport::RecordingPrinter &printer()
    {
        return static_cast<testsupport::RecordingPrinter &>(platform::ThePrinter());
    }

    // The options as the user sets them: the region's defaults, the language, change marking on.
    void chooseOptions(int region, int language)
    {
        options().Defaults(region).setValue(true);
        options().Language(language).setValue(true);
        options().Compar(0).setValue(true);
        options().ApplyOptions();
    }

    // File, New with act run while the model selection is open.
    void withSelection(const std::function<void(select::frmSelect &)> &act)
    {
        bool shown = false;
        m_env.modalHost.onShow = [&](forms::Form &form) {
            if (auto *dialog = dynamic_cast<select::frmSelect *>(&form)) {
                shown = true;
                act(*dialog);
            }
        };
        mainForm().mnuFileNew_Click();
        m_env.modalHost.onShow = nullptr;
        if (!shown)
            throw Failure("File, New showed no model selection");
    }

    // A larger step of the first slider the user can move, the next item of the first list the
    // user can change, and a project text.
    static void editAsUser(SetupDocument &doc)
    {
        forms::ScrollBar *bar = nullptr;
        forms::ComboBox *list = nullptr;
        for (forms::Control *c : doc.controls()) {
            if (!c->Enabled() || !c->Visible())
                continue;
            if (auto *b = dynamic_cast<forms::ScrollBar *>(c); b && !bar && b->high() > b->low())
                bar = b;
            if (auto *l = dynamic_cast<forms::ComboBox *>(c); l && !list && l->ListCount() > 1)
                list = l;
        }
        if (!bar || !list)
            throw Failure("nothing to edit in " + doc.InvModel.Text());
        bar->userStep(bar->Value() < bar->high() ? 2 : -2);
        list->userPick((list->ListIndex() + 1) % list->ListCount());
        doc.ProjectText.userEdit("Pumpe 3 – Halle Süd");
    }

    // The control dump, then the colours, font and place of every control (change marking shows
    // in the colours and the weight).
    static QByteArray controls(const SetupDocument &doc)
    {
        QByteArray out = joinLines(testsupport::dumpLines(doc));
        std::map<std::string, const forms::Control *> byName;
        for (const forms::Control *c : doc.controls())
            byName[c->displayName()] = c;
        out += "# back colour|fore colour|bold|font|left,top width x height\n";
        for (const testsupport::ControlLines &dumped : testsupport::dumpControls(doc)) {
            const auto found = byName.find(dumped.name);
            if (found == byName.end())
                continue;
            const forms::Control &c = *found->second;
            out += QByteArray::fromStdString(dumped.name) + '|' + QByteArray::number(c.BackColor(), 16) + '|' +
                   QByteArray::number(c.ForeColor(), 16) + '|' + (c.FontBold() ? "bold" : "") + '|' +
                   QByteArray::fromStdString(c.FontName()) + ' ' + QByteArray::number(c.FontSize()) + '|' +
                   QByteArray::number(c.Left()) + ',' + QByteArray::number(c.Top()) + ' ' +
                   QByteArray::number(c.Width()) + 'x' + QByteArray::number(c.Height()) + '\n';
        }
        return out;
    }

    QByteArray listing(const std::string &base)
    {
        const QString path = m_work.path() + "/files/" + QString::fromStdString(base) + ".TXT";
        m_env.dialogs.fileAnswers.push_back(path.toStdString());
        mainForm().mnuCreateTXT_Click();
        return readAll(path);
    }

    QByteArray printOut()
    {
        testsupport::RecordingPrinter &p = printer();
        p.jobs.clear();
        mainForm().mnuFilePrint_Click();
        if (p.jobs.empty())
            throw Failure("File, Print printed nothing");
        QByteArray out = joinLines(p.transcript());
        // Where each item stands and its weight, for the lines the transcript shows only as text.
        for (std::size_t j = 0; j < p.jobs.size(); ++j) {
            const testsupport::PrintJob &job = p.jobs[j];
            out += "=== items of job " + QByteArray::number(qulonglong(j + 1)) + '\n';
            for (std::size_t s = 0; s < job.items.size(); ++s)
                for (std::size_t l = 0; l < job.items[s].size(); ++l)
                    for (const testsupport::PrintItem &item : job.items[s][l])
                        out += QByteArray::number(qulonglong(s + 1)) + ':' + QByteArray::number(qulonglong(l + 1)) +
                               " col " + QByteArray::number(item.column) + (item.bold ? " B " : "   ") +
                               QByteArray::fromStdString(item.text) + '\n';
        }
        p.jobs.clear();
        return out;
    }

    static QByteArray image(SetupDocument &doc)
    {
        // The walk alone, without the progress window of a transfer.
        const std::string progress = std::exchange(shell::ProgressSwitch, "OFF");
        struct Restore {
            const std::string &was;
            ~Restore() { shell::ProgressSwitch = was; }
        } restore{progress};
        if (auto *titan = dynamic_cast<document::da300::frmDocTitan *>(&doc)) {
            link::da300::DA300EepromImage image = link::da300::newFileImage();
            link::da300::EncodeDA300Image(*titan, image);
            return hexLines("Eprom3", image.Eprom3.data(), image.Eprom3.size()) +
                   hexLines("Eprom4", image.Eprom4.data(), image.Eprom4.size()) +
                   hexLines("Eprom5", image.Eprom5.data(), image.Eprom5.size()) +
                   hexLines("Eprom6", image.Eprom6.data(), image.Eprom6.size());
        }
        auto *ro100 = dynamic_cast<document::ro100::frmDocument *>(&doc);
        if (!ro100)
            throw Failure("a document of no known family");
        link::RO100ParameterImage image;
        link::EncodeRO100Image(*ro100, image);
        return hexLines("Block1", image.Block1.data(), image.Block1.size()) +
               hexLines("Block2", image.Block2.data(), image.Block2.size());
    }

    QByteArray saved(const std::string &base)
    {
        const QString path = m_work.path() + "/files/" + QString::fromStdString(base) + ".ISF";
        m_env.dialogs.fileAnswers.push_back(path.toStdString());
        mainForm().mnuFileSave_Click();
        return readAll(path);
    }

    void put(const std::string &name, const QByteArray &bytes)
    {
        QFile f(m_out.filePath(QString::fromStdString(name)));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            throw Failure("cannot write " + f.fileName().toStdString());
    }

    // Fails on any box the program showed, any run-time error that escaped and any file dialog
    // answer left over.
    void check(const std::string &what)
    {
        std::string problems;
        for (const auto &call : m_env.messageBox.calls)
            problems += "\n  box \"" + call.title + "\": " + call.text;
        for (const auto &e : m_env.errors.errors)
            problems += "\n  run-time error " + std::to_string(e.number()) + ": " + e.description();
        if (!m_env.dialogs.fileAnswers.empty())
            problems += "\n  a file dialog was not shown";
        if (!problems.empty())
            throw Failure(what + ":" + problems);
    }

    QDir m_out;
    QTemporaryDir m_work;
    testsupport::ScriptedServices m_env;
    RefusingLauncher m_launcher;
    std::optional<app::Composition> m_program;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-snapshot <output-folder>\n");
        return 2;
    }
    const QString outFolder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outFolder)) {
        std::fprintf(stderr, "orvane-snapshot: cannot make %s\n", argv[1]);
        return 1;
    }
    try {
        Snapshot snapshot(outFolder);
        int files = 0, documents = 0;
        const std::vector<Offered> offered = snapshot.offered();
        for (const Offered &o : offered)
            for (int item = 0; item < int(o.models.size()); ++item)
                for (int region = 0; region < 3; ++region)
                    for (int language = 0; language < 2; ++language, ++documents)
                        files += snapshot.write(o, item, region, language, false);
        for (const Offered &o : offered)
            for (int language = 0; language < 2; ++language, ++documents)
                files += snapshot.write(o, 0, document::European, language, true);
        std::printf("orvane-snapshot: %d documents, %d files in %s\n", documents, files, argv[1]);
    } catch (const forms::RunTimeError &e) {
        std::fprintf(stderr, "orvane-snapshot: run-time error %d: %s\n", e.number(), e.description().c_str());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "orvane-snapshot: %s\n", e.what());
        return 1;
    }
    return 0;
}
