/*
 * Finds helper programs on disk and starts them through a replaceable launcher. The start
 * functions check the folder or file first and raise a run-time error when it is missing, then
 * hand an absolute path to whichever launcher the slot holds. SystemLauncher does the real start
 * with QProcess.
 */
#include "platform/ProcessLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "forms/Hook.h"
#include "forms/RunTimeError.h"

namespace orvane::platform {

namespace {

class SystemLauncher : public ProcessLauncher {
public:
    void start(const std::string &programPath, const std::string &workingFolder) override
    {
        QProcess process;
        process.setProgram(QString::fromStdString(programPath));
        if (!workingFolder.empty())
            process.setWorkingDirectory(QString::fromStdString(workingFolder));
        // Started detached, the program outlives this local QProcess and the calling process. Only
        // a failure to start is reported here, not how the program ends.
        if (!process.startDetached()) {
            const QString why = process.errorString();
            throw forms::RunTimeError(forms::err::PathFileAccessError,
                                      why.isEmpty() ? forms::RunTimeError::classicDescription(
                                                          forms::err::PathFileAccessError)
                                                    : why.toStdString());
        }
    }
};

constexpr int kPathNotFound = 76;

} // namespace

ProcessLauncher &systemLauncher()
{
    static SystemLauncher launcher;
    return launcher;
}

forms::Slot<ProcessLauncher> &launcherSlot()
{
    static forms::Slot<ProcessLauncher> slot("platform::ProcessLauncher");
    return slot;
}

ProcessLauncher &processLauncher() { return launcherSlot().get(); }

std::string findProgram(const std::string &bareName, const std::string &programFolder)
{
    const QString name = QString::fromStdString(bareName);
    // A name with a slash is refused, as it could lead out of the folders searched below.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    QStringList folders;
    // The executable's own folder is searched first, so a program there wins over one of the same
    // name in programFolder.
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    if (!programFolder.empty())
        folders << QString::fromStdString(programFolder);
    for (const QString &folder : folders) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile())
            return candidate.absoluteFilePath().toStdString();
    }
    return {};
}

void startProgram(const std::string &bareName, const std::string &programFolder)
{
    // The folder must exist even when the program lies beside the executable, because it also
    // becomes the working folder.
    if (programFolder.empty() || !QFileInfo(QString::fromStdString(programFolder)).isDir())
        throw forms::RunTimeError(kPathNotFound);
    const std::string path = findProgram(bareName, programFolder);
    if (path.empty())
        throw forms::RunTimeError(forms::err::FileNotFound);
    processLauncher().start(path, programFolder);
}

void startProgramAt(const std::string &path)
{
    const QFileInfo file(QString::fromStdString(path));
    if (path.empty() || !file.isFile())
        throw forms::RunTimeError(forms::err::FileNotFound);
    // Given an empty working folder, SystemLauncher sets none, and the program starts in this
    // process's current directory.
    processLauncher().start(file.absoluteFilePath().toStdString(), {});
}

} // namespace orvane::platform
