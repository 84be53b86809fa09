// The web-engine module: the one place that links the web engine. The program loads it when the
// first browser window opens.

#include <QWebEngineView>

#include "ui/WebPage.h"

namespace {

class EnginePage : public QWebEngineView, public orvane::ui::WebPage {
public:
    explicit EnginePage(QWidget *parent) : QWebEngineView(parent)
    {
        connect(this, &QWebEngineView::loadStarted, this, [this] {
            if (onLoadStarted)
                onLoadStarted();
        });
        connect(this, &QWebEngineView::titleChanged, this, [this](const QString &title) {
            if (onTitleChanged)
                onTitleChanged(title);
        });
        connect(this, &QWebEngineView::loadFinished, this, [this](bool) {
            if (onLoadFinished)
                onLoadFinished();
        });
    }
    // Nothing is reported while the page goes.
    ~EnginePage() override { disconnect(); }

    QWidget *widget() override { return this; }
    void open(const QUrl &url) override { load(url); }
    void goBack() override { back(); }
    void goForward() override { forward(); }
    void reloadPage() override { reload(); }
    void stopLoading() override { stop(); }
    QUrl address() const override { return url(); }
    QString pageTitle() const override { return title(); }
};

} // namespace

extern "C" Q_DECL_EXPORT orvane::ui::WebPage *orvane_create_web_page(QWidget *parent)
{
    return new EnginePage(parent);
}
