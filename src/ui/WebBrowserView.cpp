#include "ui/WebBrowserView.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QUrl>

#include "forms/Control.h"
#include "platform/DataFolder.h"
#include "ui/WebPage.h"

// The context all OpenGL contexts of the program share; the web engine draws its pages in it.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace orvane::ui {

namespace {

Q_LOGGING_CATEGORY(lcWeb, "orvane.web", QtWarningMsg)

// Carries out a web browser control's navigation on a page view and reports each load back.
class BrowserDriver : public QObject, public forms::WebBrowser::Driver {
public:
    BrowserDriver(forms::WebBrowser &model, WebPage &page) : QObject(page.widget()), m_model(&model), m_page(&page)
    {
        model.setDriver(this);
        page.onLoadStarted = [this] {
            report([this] { m_model->pageStarted(m_page->address().toString().toStdString()); });
        };
        page.onTitleChanged = [this](const QString &title) {
            report([this, title] { m_model->titleChanged(title.toStdString()); });
        };
        page.onLoadFinished = [this] {
            report([this] {
                m_model->pageFinished(m_page->address().toString().toStdString(), m_page->pageTitle().toStdString());
            });
        };
    }

    ~BrowserDriver() override
    {
        if (m_model && m_model->driver() == this)
            m_model->setDriver(nullptr);
    }

    void navigate(const std::string &address) override
    {
        const QUrl target = QUrl::fromUserInput(QString::fromStdString(address));
        if (!target.isValid()) {
            report([this] {
                m_model->pageFinished(m_page->address().toString().toStdString(), m_page->pageTitle().toStdString());
            });
            return;
        }
        m_page->open(target);
    }
    void goBack() override { m_page->goBack(); }
    void goForward() override { m_page->goForward(); }
    void reload() override { m_page->reloadPage(); }
    void stop() override { m_page->stopLoading(); }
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
    WebPage *m_page;
};

// Makes the shared context the web engine draws in, as the engine does itself when it is
// loaded before the application object exists. The engine expects the context object even
// where no OpenGL context can be made (it then draws without the GPU).
void prepareSharedContext()
{
    if (qt_gl_global_share_context() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create())
        qCInfo(lcWeb) << "no shared OpenGL context: the web engine draws without the GPU";
    qt_gl_set_global_share_context(context);
    // The page views share it through the attribute; Qt's note that it comes after the
    // application object is no news here.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(previous);
}

// The web-engine module, loaded on first use: beside the program, in the library folder of an
// installed program, or where the build put it.
CreateWebPage webPageFactory()
{
    static const CreateWebPage factory = []() -> CreateWebPage {
        prepareSharedContext();
        const QString appDir = QCoreApplication::applicationDirPath();
        const QStringList candidates{appDir + QStringLiteral("/liborvane_webengine.so"),
                                     QDir::cleanPath(appDir + QStringLiteral("/../lib/orvane/liborvane_webengine.so")),
                                     QStringLiteral(ORVANE_WEBENGINE_MODULE)};
        for (const QString &path : candidates) {
            if (!QFile::exists(path))
                continue;
            QLibrary module(path);
            if (auto create = reinterpret_cast<CreateWebPage>(module.resolve(CreateWebPageName)))
                return create;
            qCWarning(lcWeb) << "cannot load the web-engine module" << path << module.errorString();
        }
        qCWarning(lcWeb) << "the web-engine module is missing: browser windows stay empty";
        return nullptr;
    }();
    return factory;
}

} // namespace

void prepareWebEngine()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

platform::DocumentOpener desktopOpener()
{
    return [](const std::string &path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    };
}

QWidget *createWebBrowserWidget(forms::WebBrowser &model, QWidget *parent)
{
    CreateWebPage create = webPageFactory();
    if (!create)
        return nullptr;
    WebPage *page = create(parent);
    new BrowserDriver(model, *page);
    return page->widget();
}

CustomWidgetFactory programCustomWidgets()
{
    return [](forms::Control &control, QWidget *parent) -> QWidget * {
        if (auto *browser = dynamic_cast<forms::WebBrowser *>(&control))
            return createWebBrowserWidget(*browser, parent);
        return nullptr;
    };
}

} // namespace orvane::ui
