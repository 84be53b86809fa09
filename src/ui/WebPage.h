#pragma once

#include <functional>

#include <QString>
#include <QUrl>

class QWidget;

namespace orvane::ui {

// A page view of the web engine. It comes from the web-engine module, which the program loads
// when the first browser window opens: the engine and the graphics stack it starts cost nothing
// before. The page is its widget: it goes when the widget does.
class WebPage {
public:
    virtual ~WebPage() = default;
    virtual QWidget *widget() = 0;
    virtual void open(const QUrl &url) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void reloadPage() = 0;
    virtual void stopLoading() = 0;
    virtual QUrl address() const = 0;
    virtual QString pageTitle() const = 0;

    // What the page reports.
    std::function<void()> onLoadStarted;
    std::function<void(const QString &title)> onTitleChanged;
    std::function<void()> onLoadFinished;
};

// The module's entry point, by this name: a new page view with the given parent.
using CreateWebPage = WebPage *(*)(QWidget *parent);
inline constexpr char CreateWebPageName[] = "orvane_create_web_page";

} // namespace orvane::ui
