/*
 * Sets up a main window of 1024 x 768 with an MDI area filling its centre.
 */
#include "ui/MainWindow.h"

#include <QMdiArea>

namespace orvane::ui {

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), m_area(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral("Orvane Ver 2.1.2"));
    setCentralWidget(m_area);
    resize(1024, 768);
}

} // namespace orvane::ui
