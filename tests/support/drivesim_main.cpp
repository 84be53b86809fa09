// orvane-drivesim: one drive on a pseudo-terminal. Prints the device path on the first line of
// its output, then answers until it is interrupted.

#include <csignal>
#include <cstdio>
#include <iostream>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "link/InverterLink.h"
#include "support/DriveSimulator.h"

using namespace orvane;
using namespace orvane::testsupport;

namespace {
// The handler does nothing but set this flag, since very little is allowed inside a signal
// handler. It is volatile so that the loop in main reads it afresh on each round.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

// Writes to standard error, because the first line of standard output is reserved for the device
// path. std::exit does not unwind main, so its local objects are not destroyed on this way out.
[[noreturn]] void fail(const QString &message)
{
    std::cerr << "orvane-drivesim: " << message.toStdString() << "\n";
    std::exit(2);
}

// Reads hexadecimal after 0x or 0X and decimal otherwise, so "0x1F" gives 31 and "010" gives 10,
// not an octal 8. Options whose values are always hexadecimal get the prefix put on by their
// caller. Text that does not parse, the empty text included, ends the program.
int number(const QString &text)
{
    bool ok = false;
    const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                                 : text.toInt(&ok, 10);
    if (!ok)
        fail(QStringLiteral("not a number: ") + text);
    return value;
}

// KIND[:COMMAND[:AMOUNT[:TIMES[:AFTER]]]], COMMAND in hexadecimal or "any".
Fault parseFault(const QString &text)
{
    // split gives at least one part even for an empty text, so parts[0] is there to read. The
    // fields go by position: "slow:3:200:2:1" sets command 0x3, amount 200, times 2 and after 1,
    // so one exchange passes and the next two are slowed by 200 ms.
    const QStringList parts = text.split(QLatin1Char(':'));
    const auto kind = faultFromName(parts[0].toStdString());
    if (!kind)
        fail(QStringLiteral("unknown fault: ") + parts[0]);
    Fault fault{*kind};
    // "any" keeps the command a new Fault starts with, as leaving the field out does. It is needed
    // to reach the later fields: "slow:any:200" works, but "slow::200" fails because the empty
    // command is no number.
    if (parts.size() > 1 && parts[1] != QLatin1String("any"))
        fault.command = number(QStringLiteral("0x") + parts[1]);
    if (parts.size() > 2)
        fault.amount = number(parts[2]);
    if (parts.size() > 3)
        fault.times = number(parts[3]);
    if (parts.size() > 4)
        fault.after = number(parts[4]);
    return fault;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-drivesim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Answers the inverter link on a pseudo-terminal as one drive. The first line of output is the device "
        "to map a port to (Ports/COMn)."));
    parser.addHelpOption();
    const QCommandLineOption model({"m", "model"}, "Z100, RO100, DA300 or R300I (default RO100).", "model",
                                   "RO100");
    const QCommandLineOption setup("setup", "Start from the image bytes of a set-up file (*.ISF) of the family.",
                                   "file");
    const QCommandLineOption ram("ram", "Set RAM bytes: ADDR=BYTE[,BYTE...] in hexadecimal (repeatable).",
                                 "ADDR=BYTES");
    const QCommandLineOption id("id", "Identification bytes 03F1-03F4: REGION,CAPACITY,CLASS,SERIES (decimal).",
                                "list");
    const QCommandLineOption text("operator-text", "The operator display text (DA300 family).", "text");
    const QCommandLineOption tuning("tuning-display",
                                    "What the display shows, read by read, from the start key on (a motor tuning), "
                                    "separated by |, the last one staying; the reset key ends it.",
                                    "texts");
    const QCommandLineOption display("display",
                                     "Show this text on the panel display at every key (RO100 family): a drive the "
                                     "model detection does not know.",
                                     "text");
    const QCommandLineOption size("size",
                                  "The inverter size of an RO100-family drive: the size word B12 in parameter block 2 "
                                  "(decimal), as a set-up of that size holds it.",
                                  "word");
    const QCommandLineOption lock("lock", "Software lock on: block-1 writes are refused (block 2 is taken).");
    const QCommandLineOption running("running", "Running: block-1 writes are refused.");
    const QCommandLineOption stream("stream", "No drive: send the bytes 00 to FF over and over, answer nothing.");
    const QCommandLineOption unpaced("unpaced", "Answer at once instead of at 4800 baud.");
    const QCommandLineOption turnaround("turnaround", "Pause before each answer, in ms (default 0).", "ms", "0");
    const QCommandLineOption fault(
        "fault",
        "KIND[:COMMAND[:AMOUNT[:TIMES[:AFTER]]]] (repeatable). KIND: no-header-answer, no-data-answer, no-reply, slow "
        "(AMOUNT ms), short, extra (AMOUNT bytes), late (AMOUNT bytes once the next frame begins), late-header (AMOUNT bytes after the header answer once the "
        "data frame begins), garbage, refuse, babble (every AMOUNT ms), vanish. COMMAND: code in "
        "hexadecimal or any. TIMES: exchanges hit (default every one). AFTER: exchanges of the command let "
        "through first (default 0).",
        "fault");
    const QCommandLineOption quiet({"q", "quiet"}, "Do not print the frames.");
    // An option missing from this list is refused by the parser as unknown, so a new one must be
    // added here as well as declared above.
    parser.addOptions({model, setup, ram, id, text, tuning, display, size, lock, running, stream, unpaced, turnaround, fault, quiet});
    // Ends the program by itself for the help option and for options it does not know, so the code
    // below sees only a command line that parsed.
    parser.process(app);

    SimulatorOptions options;
    // Upper case first, so that "ro100" is taken too. Without the option the parser hands back the
    // default given in its declaration, so no isSet test is needed.
    const auto chosen = modelFromName(parser.value(model).toUpper().toStdString());
    if (!chosen)
        fail(QStringLiteral("unknown model: ") + parser.value(model));
    options.model = *chosen;
    options.paced = !parser.isSet(unpaced);
    options.turnaroundMs = parser.value(turnaround).toDouble();
    options.softwareLock = parser.isSet(lock);
    options.running = parser.isSet(running);
    options.streaming = parser.isSet(stream);

    DriveSimulator sim(options);
    // The set-up image goes in before the RAM bytes and the other settings below, so those are
    // applied on top of it whatever their order on the command line.
    if (parser.isSet(setup) && !sim.loadSetupFile(parser.value(setup).toStdString()))
        fail(QStringLiteral("cannot take the image of ") + parser.value(setup));
    for (const QString &item : parser.values(ram)) {
        // Exactly one equals sign is wanted. For example "03F1=1,0A" passes the bytes 0x01 and
        // 0x0A with the address 0x03F1.
        const QStringList parts = item.split(QLatin1Char('='));
        if (parts.size() != 2)
            fail(QStringLiteral("--ram wants ADDR=BYTES: ") + item);
        Bytes bytes;
        for (const QString &b : parts[1].split(QLatin1Char(',')))
            bytes.push_back(static_cast<std::uint8_t>(number(QStringLiteral("0x") + b)));
        sim.setRam(static_cast<std::uint16_t>(number(QStringLiteral("0x") + parts[0])), bytes);
    }
    if (parser.isSet(id)) {
        const QStringList parts = parser.value(id).split(QLatin1Char(','));
        if (parts.size() != 4)
            fail(QStringLiteral("--id wants four numbers"));
        sim.setIdentification(static_cast<std::uint8_t>(number(parts[0])), static_cast<std::uint8_t>(number(parts[1])),
                              static_cast<std::uint8_t>(number(parts[2])), static_cast<std::uint8_t>(number(parts[3])));
    }
    if (parser.isSet(text))
        sim.setOperatorText(parser.value(text).toStdString());
    if (parser.isSet(tuning)) {
        // Empty pieces are kept, so "A||B" gives three texts with a blank one in the middle.
        std::vector<std::string> texts;
        for (const QString &t : parser.value(tuning).split(QLatin1Char('|')))
            texts.push_back(t.toStdString());
        sim.setTuningDisplay(texts);
    }
    // The simulator itself decides whether the model has a size word; its refusal ends the program
    // before any device path is printed.
    if (parser.isSet(size) && !sim.setSizeWord(number(parser.value(size))))
        fail(QStringLiteral("--size is for the Z100 and the RO100"));
    if (parser.isSet(display))
        sim.setDisplayTable({{parser.value(display).toStdString(), '0'}});
    for (const QString &item : parser.values(fault))
        sim.injectFault(parseFault(item));
    if (!parser.isSet(quiet))
        sim.onFrame([](const FrameRecord &r) {
            std::printf("%10.1f ms  %s\n", r.atMs, describe(r).c_str());
            // Output to a pipe or a file is held in a buffer, so without the flush a frame would
            // show up there long after it was exchanged.
            std::fflush(stdout);
        });

    // Printed only after every option has been taken, so whoever reads a path knows that the
    // settings were accepted. The flush matters to a parent process that waits for this line
    // before it opens the device.
    std::printf("%s\n", sim.devicePath().c_str());
    std::fflush(stdout);
    // These replace the default action, which would end the process on the spot. With them main
    // returns normally and the simulator's destructor runs.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // pause() sleeps until a signal handler has run, and then the flag is read again. The main
    // thread takes no part in answering frames.
    while (!g_stop)
        ::pause();
    return 0;
}
