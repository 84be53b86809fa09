#include "ui/QtServices.h"

#include <chrono>
#include <thread>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include "forms/Form.h"
#include "platform/QtPrinter.h"
#include "ui/KeyboardBack.h"
#include "ui/MdiMainWindow.h"

namespace orvane::ui {

using namespace orvane::forms;

namespace {
// The window a dialog opens over: the active window while it is on the screen, else the main
// window. No window is active just after one has gone (a file dialog, a progress window) until
// the main window has the keyboard again; a box shown then still belongs to the main window.
QWidget *dialogParent()
{
    QWidget *w = QApplication::activeWindow();
    if (w && w->isVisible())
        return w;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<MdiMainWindow *>(top) && top->isVisible())
            return top;
    return nullptr;
}

// Once the dialog has closed, the window it opened over has the keyboard again (KeyboardBack.h).
class KeyboardBack {
public:
    explicit KeyboardBack(QWidget *owner) : m_owner(owner) {}
    ~KeyboardBack() { handKeyboardTo(m_owner); }
    KeyboardBack(const KeyboardBack &) = delete;
    KeyboardBack &operator=(const KeyboardBack &) = delete;

private:
    QPointer<QWidget> m_owner;
};
// A message box that the user steps back from (Esc, or the window's close button) closes
// without a button: the caller gets the box's escape answer. Qt's own rule would take the No of a
// Yes/No box for Esc, and No may throw work away.
class AnswerBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override { QDialog::closeEvent(event); }
};
} // namespace

QString messageText(const std::string &text)
{
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString runTimeErrorText(const RunTimeError &error)
{
    return QStringLiteral("Run-time error '%1':\n\n%2").arg(error.number()).arg(QString::fromStdString(error.description()));
}

QStringList nameFilters(const std::string &classicFilter)
{
    QStringList parts = QString::fromStdString(classicFilter).split(QLatin1Char('|'));
    QStringList filters;
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        description.remove(trailingPatterns);
        QStringList patterns;
        for (QString p : parts[i + 1].split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts)) {
            if (p == QStringLiteral("*.*"))
                p = QStringLiteral("*");
            for (const QString &variant : {p, p.toLower(), p.toUpper()})
                if (!patterns.contains(variant))
                    patterns << variant;
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

// ---------------------------------------------------------------- message box

void QtMessageBox::configure(QMessageBox &box, const std::string &text, int flags, const std::string &title)
{
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(messageText(text));
    using B = QMessageBox::StandardButton;
    QList<B> buttons;
    switch (flags & mb::ButtonsMask) {
    case mb::OkCancel: buttons = {B::Ok, B::Cancel}; break;
    case mb::AbortRetryIgnore: buttons = {B::Abort, B::Retry, B::Ignore}; break;
    case mb::YesNoCancel: buttons = {B::Yes, B::No, B::Cancel}; break;
    case mb::YesNo: buttons = {B::Yes, B::No}; break;
    case mb::RetryCancel: buttons = {B::Retry, B::Cancel}; break;
    default: buttons = {B::Ok}; break;
    }
    QMessageBox::StandardButtons set;
    for (B b : buttons)
        set |= b;
    box.setStandardButtons(set);
    qsizetype which = (flags & mb::DefaultMask) >> 8;
    box.setDefaultButton(buttons[which < buttons.size() ? which : 0]);
    switch (flags & mb::IconMask) {
    case mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case mb::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.setWindowModality(Qt::ApplicationModal);
    if (flags & mb::SystemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

int QtMessageBox::answerOf(const QMessageBox &box)
{
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return mb::Ok;
    case QMessageBox::Cancel: return mb::Cancel;
    case QMessageBox::Abort: return mb::Abort;
    case QMessageBox::Retry: return mb::Retry;
    case QMessageBox::Ignore: return mb::Ignore;
    case QMessageBox::Yes: return mb::Yes;
    case QMessageBox::No: return mb::No;
    default: return mb::Cancel;
    }
}

int QtMessageBox::show(const std::string &text, int flags, const std::string &title)
{
    KeyboardBack back(dialogParent());
    AnswerBox box(dialogParent());
    configure(box, text, flags, title);
    box.exec();
    if (!box.clickedButton())
        return escapeAnswer(flags);
    return answerOf(box);
}

// ---------------------------------------------------------------- sound, clock, cursor

void QtSound::beep() { QApplication::beep(); }

QtClock::QtClock() { m_timer.start(); }

std::int64_t QtClock::msecs() { return m_timer.elapsed(); }

double QtClock::fineMsecs() { return static_cast<double>(m_timer.nsecsElapsed()) / 1e6; }

void QtClock::busyWait(std::int64_t ms)
{
    // No events are handled while the program waits.
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

QDateTime QtClock::now() { return QDateTime::currentDateTime(); }

QtCursor::~QtCursor()
{
    if (m_busy && qApp)
        QApplication::restoreOverrideCursor();
}

void QtCursor::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- dialogs

void QtDialogs::configure(QFileDialog &fd, const CommonDialog &dialog, bool save)
{
    fd.setOption(QFileDialog::DontUseNativeDialog, true);
    fd.setWindowTitle(QString::fromStdString(dialog.DialogTitle.empty() ? (save ? "Save As" : "Open")
                                                                        : dialog.DialogTitle));
    fd.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fd.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    constexpr int OverwritePrompt = 0x2;
    fd.setOption(QFileDialog::DontConfirmOverwrite, !(dialog.Flags & OverwritePrompt));
    if (!dialog.DefaultExt.empty())
        fd.setDefaultSuffix(QString::fromStdString(dialog.DefaultExt));
    QStringList filters = nameFilters(dialog.Filter);
    if (!filters.isEmpty()) {
        fd.setNameFilters(filters);
        int index = dialog.FilterIndex - 1;
        fd.selectNameFilter(filters[index >= 0 && index < filters.size() ? index : 0]);
    }
    if (!dialog.InitDir.empty())
        fd.setDirectory(QString::fromStdString(dialog.InitDir));
    if (!dialog.FileName.empty())
        fd.selectFile(QString::fromStdString(dialog.FileName));
}

void QtDialogs::takeChoice(const QFileDialog &fd, CommonDialog &dialog)
{
    QStringList files = fd.selectedFiles();
    if (!files.isEmpty())
        dialog.FileName = QDir::toNativeSeparators(files.first()).toStdString();
    qsizetype index = fd.nameFilters().indexOf(fd.selectedNameFilter());
    if (index >= 0)
        dialog.FilterIndex = static_cast<int>(index + 1);
}

bool QtDialogs::runFileDialog(CommonDialog &dialog, bool save)
{
    KeyboardBack back(dialogParent());
    QFileDialog fd(dialogParent());
    configure(fd, dialog, save);
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return false;
    takeChoice(fd, dialog);
    return true;
}

bool QtDialogs::showOpen(CommonDialog &dialog) { return runFileDialog(dialog, false); }
bool QtDialogs::showSave(CommonDialog &dialog) { return runFileDialog(dialog, true); }

bool QtDialogs::showPrinter(CommonDialog &dialog)
{
    // The dialog works on the program's printer, so that what the user chooses (a printer or a
    // PDF file) is what the print-out prints to, and the file chosen there (the dialog asks
    // before an existing one is replaced) is the print-out's to replace. The flag that hides the
    // print-to-file box has nothing to hide here: printing to a PDF file stays offered.
    // The printer dialog keeps its own title: the shared control's title belongs to the file
    // dialog shown last.
    const auto run = [&dialog](QPrinter &printer) {
        printer.setCopyCount(dialog.Copies > 0 ? dialog.Copies : 1);
        KeyboardBack back(dialogParent());
        QPrintDialog pd(&printer, dialogParent());
        if (pd.exec() != QDialog::Accepted)
            return false;
        dialog.Copies = printer.copyCount();
        dialog.DeviceName = platform::deviceName(printer);
        return true;
    };
    if (auto *program = dynamic_cast<platform::QtPrinter *>(&platform::ThePrinter()))
        return program->chooseDevice(run);
    QPrinter own;
    return run(own);
}

// ---------------------------------------------------------------- modal host, error escape

void QtModalHost::runModal(Form &form, Form *)
{
    if (!form.isLoaded() || !form.Visible())
        return;
    QEventLoop loop;
    bool over = false;
    int id = form.addObserver([&loop, &over](Form &f, FormEvent e, Control *) {
        if (e == FormEvent::Unloaded || (e == FormEvent::Visible && !f.Visible())) {
            over = true;
            loop.quit();
        }
    });
    if (!over)
        loop.exec();
    // The caller keeps the form alive for the length of this call.
    form.removeObserver(id);
    // An event loop that ended for another reason (the program quitting) still hides the form.
    if (form.isLoaded() && form.Visible())
        form.Hide();
}

void QtErrorEscape::report(const RunTimeError &error)
{
    m_box.show(runTimeErrorText(error).toStdString(), mb::Critical, appTitle());
}

QtServices::QtServices() = default;

Services QtServices::formServices()
{
    return Services{&messageBox, &sound, &clock, &dialogs, &cursor, &modalHost, &errorEscape};
}

QtServices::~QtServices() = default;

} // namespace orvane::ui
