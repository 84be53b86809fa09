// Reading a settings file of any bytes: the settings store takes what it can, anything else is
// reported, and the file is never changed.

#include "FuzzProgram.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzProgram &p = fuzz::program();
    p.forgetRecords();
    const std::string path = shell::SettingsFilePath();
    fuzz::check(path.starts_with(p.settingsFolder()), "the settings file is outside the test folder");
    QFile f(QString::fromStdString(path));
    fuzz::check(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the settings file");
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    f.close();
    std::int16_t fileMissing = 0;
    shell::ReadSettings(fileMissing);
    fuzz::check(fileMissing == 0, "a settings file that is there counted as missing");
    fuzz::check(fuzz::FuzzProgram::fileHolds(path, data, size), "reading the settings file changed it");
    fuzz::check(p.env.errors.errors.empty(), "an error escaped the settings reader");
    return 0;
}
