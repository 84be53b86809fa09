#include <QApplication>
#include <QMdiArea>

#include "forms/WebBrowser.h"
#include "forms/Workspace.h"
#include "link/TransferSteps.h"
#include "platform/QtSerialLine.h"
#include "select/DA300Filler.h"
#include "select/RO100Filler.h"
#include "select/frmSelect.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "ui/ControlViews.h"
#include "ui/Pictures.h"
#include "ui/QtServices.h"
#include "ui/ViewManager.h"
#include "ui/WebBrowserView.h"

using namespace orvane;

int main(int argc, char *argv[])
{
    ui::prepareWebEngine();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setWindowIcon(ui::appIcon());
    ui::installDesktopOpener();

    ui::QtServices services;
    platform::installSerialLineFactory(platform::qtSerialLineFactory());
    ui::ViewManager views;
    ui::setCustomWidgetFactory([](forms::Control &control, QWidget *parent) -> QWidget * {
        if (auto *browser = dynamic_cast<forms::WebBrowser *>(&control))
            return ui::createWebBrowserWidget(*browser, parent);
        return nullptr;
    });
    QObject::connect(&views, &ui::ViewManager::mainFormUnloaded, &app, &QCoreApplication::quit);
    shell::OnProgramEnd = [] { QCoreApplication::quit(); };
    select::InstallModelSelection();
    select::InstallDA300Fillers();
    select::InstallRO100Fillers();
    link::setTransferSteps(&shell::transferSteps());

    // Start-up runs its own dialogs; the program may already be over when it returns.
    if (shell::Main() == shell::StartOutcome::Ended || shell::ProgramEnded())
        return 0;
    if (auto *main = forms::Workspace::current().loadedInstance<shell::frmMain>()) {
        main->OnArrange = [&views](shell::frmMain::Arrangement) {
            if (views.mainWindow())
                views.mainWindow()->mdiArea()->cascadeSubWindows();
        };
    }
    return app.exec();
}
