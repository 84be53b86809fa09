#include "ui/WebBrowserView.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWebEngineView>

#include "forms/Control.h"
#include "platform/DataFolder.h"

namespace orvane::ui {

namespace {

class WebBrowserWidget : public QWebEngineView, public forms::WebBrowser::Driver {
public:
    WebBrowserWidget(forms::WebBrowser &model, QWidget *parent) : QWebEngineView(parent), m_model(&model)
    {
        model.setDriver(this);
        connect(this, &QWebEngineView::loadStarted, this, [this] {
            report([this] { m_model->pageStarted(url().toString().toStdString()); });
        });
        connect(this, &QWebEngineView::titleChanged, this, [this](const QString &title) {
            report([this, title] { m_model->titleChanged(title.toStdString()); });
        });
        connect(this, &QWebEngineView::loadFinished, this, [this](bool) {
            report([this] { m_model->pageFinished(url().toString().toStdString(), title().toStdString()); });
        });
    }

    ~WebBrowserWidget() override
    {
        if (m_model && m_model->driver() == this)
            m_model->setDriver(nullptr);
    }

    void navigate(const std::string &address) override
    {
        const QUrl target = QUrl::fromUserInput(QString::fromStdString(address));
        if (!target.isValid()) {
            report([this] { m_model->pageFinished(url().toString().toStdString(), title().toStdString()); });
            return;
        }
        load(target);
    }
    void goBack() override { back(); }
    void goForward() override { forward(); }
    void reload() override { QWebEngineView::reload(); }
    void stop() override { QWebEngineView::stop(); }
    void controlGone() override { m_model = nullptr; }

private:
    // Hands a report to the control like a user action: an error in its handlers is reported
    // and the program goes on.
    void report(const std::function<void()> &what)
    {
        if (m_model)
            forms::runUserAction(m_model->form(), what);
    }

    forms::WebBrowser *m_model;
};

} // namespace

void prepareWebEngine()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

platform::DocumentOpener desktopOpener()
{
    return [](const std::string &path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    };
}

QWidget *createWebBrowserWidget(forms::WebBrowser &model, QWidget *parent)
{
    return new WebBrowserWidget(model, parent);
}

} // namespace orvane::ui
