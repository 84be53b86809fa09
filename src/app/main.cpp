#include <QApplication>
#include <QMdiArea>
#include <QScreen>

#include "app/Composition.h"
#include "platform/ProcessLauncher.h"
#include "platform/QtPrinter.h"
#include "platform/QtSerialLine.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "ui/ControlViews.h"
#include "ui/MdiMainWindow.h"
#include "ui/Pictures.h"
#include "ui/QtServices.h"
#include "ui/Twips.h"
#include "ui/ViewManager.h"
#include "ui/WebBrowserView.h"

using namespace orvane;

int main(int argc, char *argv[])
{
    ui::prepareWebEngine();
    // The menus stay in the main window: asking the desktop for a menu bar of its own would
    // first connect to its message bus, which costs the start-up a round trip or, without a
    // bus, the start of one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setWindowIcon(ui::appIcon());

    ui::QtServices services;
    ui::ViewManager views;
    QObject::connect(&views, &ui::ViewManager::mainFormUnloaded, &application, &QCoreApplication::quit);

    app::ProgramServices given;
    given.forms = services.formServices();
    given.launcher = &platform::systemLauncher();
    given.serialLines = platform::qtSerialLineFactory();
    given.printers = platform::qtPrinterFactory();
    given.documentOpener = ui::desktopOpener();
    given.quit = [] { QCoreApplication::quit(); };
    given.arrangeWindows = [&views](shell::frmMain::Arrangement) {
        if (views.mainWindow())
            views.mainWindow()->mdiArea()->cascadeSubWindows();
    };
    given.screenArea = []() -> std::optional<shell::ScreenArea> {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return std::nullopt;
        const QRect area = screen->availableVirtualGeometry();
        const ui::Twips twips(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
        return shell::ScreenArea{twips.toTwipsX(area.x()), twips.toTwipsY(area.y()), twips.toTwipsX(area.width()),
                                 twips.toTwipsY(area.height())};
    };
    const app::Composition program = app::composeProgram(given);
    const app::Composition view = app::composeView(ui::programCustomWidgets());

    // Start-up runs its own dialogs; the program may already be over when it returns.
    if (shell::Main() == shell::StartOutcome::Ended || shell::ProgramEnded())
        return 0;
    return application.exec();
}
