// Shows the demo form as the program would, for a screenshot on a virtual screen.
#include <QApplication>

#include "DemoForm.h"
#include "app/Composition.h"
#include "forms/Workspace.h"
#include "ui/QtServices.h"
#include "ui/ViewManager.h"

int main(int argc, char *argv[])
{
    // Declared first and so destroyed last, after the views and services that need it.
    QApplication app(argc, argv);
    orvane::ui::QtServices services;
    const orvane::app::Composition wired = orvane::app::composeServices(services.formServices());
    const orvane::app::Composition view = orvane::app::composeView(orvane::ui::facelessCustomWidgets());
    orvane::ui::ViewManager views;
    auto &form = orvane::forms::Workspace::current().create<orvane::uitest::DemoForm>();
    // Changes only the position; the width and height stay 6000 by 4200 twips from the
    // constructor.
    form.Move(600, 600, form.Width(), form.Height());
    form.Show();
    QObject::connect(&views, &orvane::ui::ViewManager::mainFormUnloaded, &app, &QApplication::quit);
    // A close request unloads the form before it ends the event loop, on which exec returns.
    form.closeRequest = [&app, &form] {
        form.Unload();
        app.quit();
    };
    return app.exec();
}
