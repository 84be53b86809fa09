// The speed of the Qt view: a new set-up document from the model selection's OK to its painted
// window, one user edit with its repaint (and the same edit without a view), closing a document.
// The program runs with the settings a new user has after the first start (the options dialog's
// defaults kept), so change marking is on; the edits are timed once more with marking off.
// Runs with the offscreen platform unless QT_QPA_PLATFORM says otherwise. After the runs it prints
// every figure with its target in one table; on an X display it adds the program's start-up
// (startup_probe beside this program, ten starts, their median).
//
// Two more modes serve the look of the windows:
//   bench_view --shots DIR        saves a picture of every page of a titan and a fulmar document
//   bench_view --compare A B      compares the pictures of two such folders pixel by pixel

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "BenchProgram.h"
#include "document/common/SetupDocument.h"
#include "document/da300/frmDocTitan.h"
#include "forms/Workspace.h"
#include "select/frmSelect.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "ui/QtServices.h"
#include "ui/ViewManager.h"

using namespace orvane;
using document::SetupDocument;

namespace {

// The model-selection variants the benchmarks use.
constexpr int Fulmar = 2;
constexpr int Titan = 3;

QApplication &application()
{
    static int argc = 1;
    static char arg0[] = "bench_view";
    static char *argv[] = {arg0, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// Counts the paint events of every widget.
class PaintCounter : public QObject {
public:
    long paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

PaintCounter &paintCounter()
{
    static PaintCounter *counter = [] {
        auto *c = new PaintCounter;
        application().installEventFilter(c);
        return c;
    }();
    return *counter;
}

// Runs the event loop until every posted event (repaints, deferred deletions) is done.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Whether the program runs with change marking, as a new user's settings have it, or without.
enum class Marking { On, Off };

// The settings file the options dialog writes when a new user keeps its defaults (marking on).
void writeNewUserSettings(const QString &folder)
{
    QFile file(folder + QStringLiteral("/Orvane.ini"));
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write("Port1\r\nEurope\r\nEnglish\r\nEnabled\r\nON\r\n"
               "Future Expansion\r\nFuture Expansion\r\nFuture Expansion\r\nFuture Expansion\r\n");
}

// The program as it runs: the main window, the model selection with its fillers and, unless
// asked not to, the Qt view of every form. The settings are read as start-up reads them.
class Program {
public:
    explicit Program(bool withView, Marking marking = Marking::On)
    {
        qputenv("ORVANE_WINDIR", m_settings.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        forms::Workspace::reset();
        shell::ResetModuleState();
        select::ResetSelectState();
        m_program.emplace(bench::composeForBench(m_services.formServices()));
        if (marking == Marking::On) {
            writeNewUserSettings(m_settings.path());
            std::int16_t fileMissing = 0;
            shell::ReadSettings(fileMissing);
            if (fileMissing || shell::CompareEnabled != 1)
                std::abort();
        }
        if (withView) {
            m_view.emplace(app::composeView(ui::facelessCustomWidgets()));
            m_views = std::make_unique<ui::ViewManager>();
        }
        shell::MainForm = &forms::instance<shell::frmMain>();
        shell::MainForm->Show();
        settle();
    }
    ~Program()
    {
        for (forms::Form *f : forms::Workspace::current().children()) {
            // Edited documents go without asking to be saved.
            if (auto *doc = dynamic_cast<SetupDocument *>(f))
                doc->FileChange.setText("No");
            f->Unload();
        }
        settle();
        shell::MainForm->Unload();
        settle();
        m_views.reset();
        shell::MainForm = nullptr;
        forms::Workspace::reset();
        settle();
    }

    ui::ViewManager *views() const { return m_views.get(); }

    // The model selection, loaded with a variant and a model chosen, as the user leaves it just
    // before pressing OK.
    select::frmSelect &chooseModel(int variant, int item = 0)
    {
        auto &dialog = forms::instance<select::frmSelect>();
        dialog.SelectInv(variant).userClick();
        dialog.modelList(variant).userPick(item);
        return dialog;
    }
    // OK in the model selection, up to the painted window of the new document.
    SetupDocument &pressOk(select::frmSelect &dialog)
    {
        dialog.OKButton.userClick();
        settle();
        return *dynamic_cast<SetupDocument *>(forms::Workspace::current().ActiveForm());
    }
    SetupDocument &newDocument(int variant)
    {
        return pressOk(chooseModel(variant));
    }
    // The page (1-based tab) a control sits on, or 0 for one outside the pages.
    static int pageOf(const forms::Control &control)
    {
        for (const forms::Control *c = &control; c; c = c->Container())
            if (c->Name() == "TabPic")
                return c->Index() + 1;
        return 0;
    }
    // Brings the page of a control to the front, as the user does before editing it.
    static void showPageOf(SetupDocument &doc, const forms::Control &control)
    {
        int page = pageOf(control);
        if (page > 0 && doc.TabSetup.SelectedItem() != page) {
            doc.TabSetup.userSelect(page);
            settle();
        }
    }

private:
    QTemporaryDir m_settings;
    ui::QtServices m_services;
    std::optional<app::Composition> m_program;
    std::optional<app::Composition> m_view;
    std::unique_ptr<ui::ViewManager> m_views;
};

// Times one step both on the clock and as processor time of this thread, which is what the
// step costs on a busy machine.
class StepTimer {
public:
    void start()
    {
        m_wall = std::chrono::steady_clock::now();
        m_cpu = threadSeconds();
    }
    // Ends the step: the wall time is the iteration's time; the processor time adds up.
    void stop(benchmark::State &state)
    {
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wall).count());
        m_cpuTotal += threadSeconds() - m_cpu;
    }
    // The processor time of the steps in milliseconds, as a counter per iteration.
    void report(benchmark::State &state) const
    {
        state.counters["cpu_ms"] = benchmark::Counter(m_cpuTotal * 1000.0, benchmark::Counter::kAvgIterations);
    }

private:
    static double threadSeconds()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
    }
    std::chrono::steady_clock::time_point m_wall;
    double m_cpu = 0;
    double m_cpuTotal = 0;
};

// ---------------------------------------------------------------- new document, closing

void newDocument(benchmark::State &state, int variant)
{
    application();
    Program program(true);
    long paints = 0;
    StepTimer timer;
    for (auto _ : state) {
        select::frmSelect &dialog = program.chooseModel(variant);
        settle();
        long before = paintCounter().paints;
        timer.start();
        SetupDocument &doc = program.pressOk(dialog);
        timer.stop(state);
        paints += paintCounter().paints - before;
        doc.Unload();
        settle();
    }
    timer.report(state);
    state.counters["paints"] = benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
}

void closeDocument(benchmark::State &state, int variant)
{
    application();
    Program program(true);
    StepTimer timer;
    for (auto _ : state) {
        SetupDocument &doc = program.newDocument(variant);
        timer.start();
        doc.userClose();
        settle();
        timer.stop(state);
    }
    timer.report(state);
}

// ---------------------------------------------------------------- one user edit

// One user edit of a titan document; each call undoes the one before (flip is 0 or 1).
struct Edit {
    const char *name;
    std::function<forms::Control &(document::da300::frmDocTitan &)> control;
    std::function<void(document::da300::frmDocTitan &, int flip)> act;
};

const std::vector<Edit> &edits()
{
    using document::da300::frmDocTitan;
    static const std::vector<Edit> all{
        // A004, the maximum frequency: the limits of the frequency sliders follow it.
        {"slider", [](frmDocTitan &d) -> forms::Control & { return d.HScroll1(1); },
         [](frmDocTitan &d, int flip) { d.HScroll1(1).userStep(flip ? 1 : -1); }},
        {"list", [](frmDocTitan &d) -> forms::Control & { return d.Combo1; },
         [](frmDocTitan &d, int flip) { d.Combo1.userPick(flip ? 0 : 1); }},
        {"option", [](frmDocTitan &d) -> forms::Control & { return d.AVR(0); },
         [](frmDocTitan &d, int flip) { d.AVR(flip ? 0 : 1).userClick(); }},
        // A click on a multi-speed row makes it the one the slider edits.
        {"multispeed", [](frmDocTitan &d) -> forms::Control & { return d.Multi(0); },
         [](frmDocTitan &d, int flip) { d.Multi(flip ? 0 : 2).userClick(); }},
        {"title", [](frmDocTitan &d) -> forms::Control & { return d.ProjectText; },
         [](frmDocTitan &d, int flip) { d.ProjectText.userEdit(flip ? "Line 1" : "Line 2"); }},
    };
    return all;
}

void titanEdit(benchmark::State &state, const Edit &edit, bool withView, Marking marking)
{
    application();
    Program program(withView, marking);
    auto &doc = dynamic_cast<document::da300::frmDocTitan &>(program.newDocument(Titan));
    Program::showPageOf(doc, edit.control(doc));
    int flip = 0;
    long paints = 0;
    StepTimer timer;
    for (auto _ : state) {
        long before = paintCounter().paints;
        timer.start();
        edit.act(doc, flip);
        if (withView)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        timer.stop(state);
        paints += paintCounter().paints - before;
        flip = 1 - flip;
    }
    timer.report(state);
    state.counters["paints"] = benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
}

// ---------------------------------------------------------------- the table of targets

struct Target {
    std::string figure;
    double targetMs;
};

// The target of each benchmark, by its name.
std::map<std::string, Target> &targets()
{
    static std::map<std::string, Target> all;
    return all;
}

void add(const std::string &name, double targetMs, const std::string &figure,
         const std::function<void(benchmark::State &)> &run)
{
    targets()[name] = {figure, targetMs};
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

void registerAll()
{
    add("new_document/titan", 20, "new titan document, OK to painted window",
        [](benchmark::State &s) { newDocument(s, Titan); });
    add("new_document/fulmar", 20, "new fulmar (RO100) document, OK to painted window",
        [](benchmark::State &s) { newDocument(s, Fulmar); });
    for (const Edit &e : edits()) {
        add(std::string("titan_edit/") + e.name, 0.5, std::string("titan edit with repaint: ") + e.name,
            [&e](benchmark::State &s) { titanEdit(s, e, true, Marking::On); });
    }
    for (const Edit &e : edits()) {
        add(std::string("titan_edit_model/") + e.name, 0.05, std::string("titan edit without view: ") + e.name,
            [&e](benchmark::State &s) { titanEdit(s, e, false, Marking::On); });
    }
    for (const Edit &e : edits()) {
        add(std::string("titan_edit_unmarked/") + e.name, 0.5,
            std::string("titan edit with repaint, marking off: ") + e.name,
            [&e](benchmark::State &s) { titanEdit(s, e, true, Marking::Off); });
    }
    add("close_document/titan", 5, "closing a titan document", [](benchmark::State &s) { closeDocument(s, Titan); });
    add("close_document/fulmar", 5, "closing a fulmar (RO100) document",
        [](benchmark::State &s) { closeDocument(s, Fulmar); });
}

// Prints the usual report and keeps the median of each benchmark for the table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    struct Figure {
        std::string name;
        double wallMs;
        double cpuMs;
        double paints;
    };
    std::vector<Figure> medians;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.aggregate_name != "median")
                continue;
            auto counter = [&run](const char *name) {
                auto it = run.counters.find(name);
                return it == run.counters.end() ? -1.0 : static_cast<double>(it->second);
            };
            medians.push_back({run.run_name.function_name, run.GetAdjustedRealTime(), counter("cpu_ms"), counter("paints")});
        }
    }

    // The program's start-up, from startup_probe: its median in milliseconds, or none.
    std::optional<double> startupMs;

    // The ratio is taken on the wall-clock median; the processor time of the main thread is
    // shown beside it, as it tells the cost apart from the load of the machine.
    void printTable() const
    {
        std::printf("\n%-48s %10s %10s %8s %10s %8s\n", "figure (medians)", "wall ms", "cpu ms", "paints", "target ms",
                    "ratio");
        for (const Figure &f : medians) {
            auto it = targets().find(f.name);
            if (it == targets().end())
                continue;
            const Target &t = it->second;
            double ratio = f.wallMs / t.targetMs;
            std::printf("%-48s %10.3f %10.3f %8.0f %10.3f %8.2f%s\n", t.figure.c_str(), f.wallMs, f.cpuMs,
                        f.paints < 0 ? 0.0 : f.paints, t.targetMs, ratio, ratio > 1.0 ? "  missed" : "");
        }
        if (startupMs) {
            constexpr double target = 200;
            const double ratio = *startupMs / target;
            std::printf("%-48s %10.3f %10s %8s %10.3f %8.2f%s\n", "start to the model selection, less the splash",
                        *startupMs, "-", "-", target, ratio, ratio > 1.0 ? "  missed" : "");
        }
    }
};

// ---------------------------------------------------------------- start-up

// Runs startup_probe (beside this program) on the X display, when there is one, and returns its
// median of the start to the model selection, less the splash.
std::optional<double> measureStartup()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::nullopt;
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe");
    if (!QFile::exists(probe))
        return std::nullopt;
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(probe, {QStringLiteral("--runs"), QStringLiteral("10")});
    if (!run.waitForFinished(10 * 60 * 1000) || run.exitCode() != 0)
        return std::nullopt;
    const QString label = QStringLiteral("start to the model selection, less the splash");
    for (const QString &line : QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (!line.startsWith(label))
            continue;
        bool ok = false;
        const double ms = line.mid(label.size()).simplified().section(QLatin1Char(' '), 0, 0).toDouble(&ok);
        if (ok)
            return ms;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- pictures of the pages

int savePages(const QString &folder)
{
    application();
    QDir().mkpath(folder);
    Program program(true);
    int saved = 0;
    for (auto [variant, name] : {std::pair{Titan, "titan"}, std::pair{Fulmar, "fulmar"}}) {
        SetupDocument &doc = program.newDocument(variant);
        QWidget *window = program.views()->windowFor(doc);
        for (int page = 1; page <= doc.TabSetup.TabCount(); ++page) {
            doc.TabSetup.userSelect(page);
            settle();
            QImage picture = window->grab().toImage();
            picture.save(QStringLiteral("%1/%2_page%3.png").arg(folder, QString::fromLatin1(name)).arg(page, 2, 10, QLatin1Char('0')));
            ++saved;
        }
        doc.Unload();
        settle();
    }
    std::printf("%d pictures saved in %s\n", saved, qPrintable(folder));
    return 0;
}

int comparePages(const QString &before, const QString &after)
{
    const QStringList names = QDir(before).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    int differing = 0;
    for (const QString &name : names) {
        QImage a(before + QLatin1Char('/') + name);
        QImage b(after + QLatin1Char('/') + name);
        long pixels = 0;
        if (b.isNull() || a.size() != b.size()) {
            std::printf("%-24s missing or of another size\n", qPrintable(name));
            ++differing;
            continue;
        }
        a = a.convertToFormat(QImage::Format_RGB32);
        b = b.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < a.height(); ++y) {
            auto *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            auto *lb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                pixels += la[x] != lb[x] ? 1 : 0;
        }
        std::printf("%-24s %dx%d  %ld pixels differ\n", qPrintable(name), a.width(), a.height(), pixels);
        differing += pixels ? 1 : 0;
    }
    std::printf("%lld pictures compared, %d differ\n", static_cast<long long>(names.size()), differing);
    return differing ? 1 : 0;
}

} // namespace

// The offscreen platform's note that it cannot pass size hints on would drown the report.
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char **argv)
{
    previousHandler = qInstallMessageHandler(quietHandler);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::string(argv[1]) == "--shots")
        return savePages(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && std::string(argv[1]) == "--compare")
        return comparePages(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    application();
    reporter.startupMs = measureStartup();
    reporter.printTable();
    benchmark::Shutdown();
    return 0;
}
