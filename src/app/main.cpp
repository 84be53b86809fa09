#include <QApplication>

#include "shell/KYV32Main.h"
#include "ui/Pictures.h"
#include "ui/QtServices.h"
#include "ui/ViewManager.h"

using namespace orvane;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setWindowIcon(ui::appIcon());

    ui::QtServices services;
    ui::ViewManager views;
    QObject::connect(&views, &ui::ViewManager::mainFormUnloaded, &app, &QCoreApplication::quit);
    shell::OnProgramEnd = [] { QCoreApplication::quit(); };

    // Start-up runs its own dialogs; the program may already be over when it returns.
    if (shell::Main() == shell::StartOutcome::Ended || shell::ProgramEnded())
        return 0;
    return app.exec();
}
