#pragma once

#include <string>

#include "forms/Control.h"
#include "forms/Controls.h"

namespace orvane::forms {

// A web browser control: the model of the page area. A driver (the view's browser engine, or a
// test's script) carries out the navigation and reports the progress of each load back through
// pageStarted, titleChanged and pageFinished. Without a driver the requests are only recorded.
class WebBrowser : public Control {
public:
    // What carries out the navigation.
    class Driver {
    public:
        virtual ~Driver() = default;
        // Starts loading the address; an address that cannot be loaded ends at once with a
        // pageFinished report.
        virtual void navigate(const std::string &url) = 0;
        virtual void goBack() = 0;
        virtual void goForward() = 0;
        virtual void reload() = 0;
        virtual void stop() = 0;
        // The control is going; the driver must not call it any more.
        virtual void controlGone() {}
    };

    WebBrowser(Form *form, std::string name, int index = -1);
    ~WebBrowser() override;

    // The driver in force, or null. A navigation asked for while there was none is handed to the
    // driver that comes.
    Driver *driver() const { return m_driver; }
    void setDriver(Driver *driver);

    void Navigate(const std::string &url);
    // Back or forward in the history; without an earlier or later page nothing happens.
    void GoBack();
    void GoForward();
    // Opens the home page or the search page.
    void GoHome();
    void GoSearch();
    void Refresh();
    void Stop();

    // True from a navigation request until its load has ended or been stopped.
    bool Busy() const { return m_busy; }
    // The title of the current page (its address while it has no title).
    const std::string &LocationName() const { return m_locationName; }
    const std::string &LocationURL() const { return m_locationUrl; }

    const std::string &HomeAddress() const { return m_home; }
    void setHomeAddress(const std::string &url) { m_home = url; }
    const std::string &SearchAddress() const { return m_search; }
    void setSearchAddress(const std::string &url) { m_search = url; }

    // The last address Navigate, GoHome or GoSearch asked for.
    const std::string &requestedURL() const { return m_requested; }

    // The driver's reports: a load began, the page's title changed, a load ended (finished,
    // failed or stopped).
    void pageStarted(const std::string &url);
    void titleChanged(const std::string &title);
    void pageFinished(const std::string &url, const std::string &title);

    // Fires when a load has ended, whether it succeeded or not.
    Handler DownloadComplete;

private:
    Driver *m_driver = nullptr;
    bool m_busy = false;
    std::string m_locationName;
    std::string m_locationUrl;
    std::string m_home;
    std::string m_search;
    std::string m_requested;
    bool m_pending = false;
};

} // namespace orvane::forms
