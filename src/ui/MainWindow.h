#pragma once

#include <QMainWindow>

class QMdiArea;

namespace orvane::ui {

// The program's multiple-document main window.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    QMdiArea *mdiArea() const { return m_area; }

private:
    QMdiArea *m_area = nullptr;
};

} // namespace orvane::ui
