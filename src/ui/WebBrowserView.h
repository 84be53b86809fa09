#pragma once

#include <QWidget>

#include "forms/WebBrowser.h"
#include "platform/DataFolder.h"
#include "ui/CustomWidgets.h"

namespace orvane::ui {

// Prepares the web engine before the application object exists: the engine's sandbox cannot run
// for the root user, so it is switched off for a process that runs as root. The engine itself
// (with the shared graphics context it draws in) is loaded when the first page view is made.
void prepareWebEngine();

// Opens files with the desktop's handler for their kind (help files).
platform::DocumentOpener desktopOpener();

// A page view that carries out the navigation of a web browser control and reports each load
// back to it. The control must not be driven by another view at the same time. Null when the
// web-engine module cannot be loaded.
QWidget *createWebBrowserWidget(forms::WebBrowser &model, QWidget *parent);

// The program's custom widgets: the web browser control's page view; other custom controls have
// no face.
CustomWidgetFactory programCustomWidgets();

} // namespace orvane::ui
