/*
 * Keeps the state of a page area and leaves the loading to a driver. Requests go out through
 * Navigate, and the driver answers with pageStarted, titleChanged and pageFinished, which update
 * the address, title and busy flag. With no driver set, Navigate just records the address, and
 * setDriver replays the last one recorded.
 */
#include "forms/WebBrowser.h"

#include <utility>

namespace orvane::forms {

WebBrowser::WebBrowser(Form *form, std::string name, int index)
    : Control(form, ControlKind::Custom, std::move(name), index)
{
}

WebBrowser::~WebBrowser()
{
    if (m_driver)
        m_driver->controlGone();
}

void WebBrowser::setDriver(Driver *driver)
{
    m_driver = driver;
    if (m_driver && m_pending)
        Navigate(m_requested);
}

void WebBrowser::Navigate(const std::string &url)
{
    m_requested = url;
    m_pending = !m_driver;
    if (!m_driver)
        return;
    // The control is busy from the request on, before the engine reports the start.
    m_busy = true;
    notify(Prop::Other);
    // Comes last because a driver may report pageFinished from inside this call; setting m_busy
    // afterwards would leave the control busy.
    m_driver->navigate(url);
}

void WebBrowser::GoBack()
{
    if (m_driver)
        m_driver->goBack();
}

void WebBrowser::GoForward()
{
    if (m_driver)
        m_driver->goForward();
}

void WebBrowser::GoHome() { Navigate(m_home); }

void WebBrowser::GoSearch() { Navigate(m_search); }

void WebBrowser::Refresh()
{
    if (m_driver)
        m_driver->reload();
}

void WebBrowser::Stop()
{
    if (!m_driver)
        return;
    m_driver->stop();
    // A driver that reports pageFinished from inside stop has already cleared m_busy, and this
    // second notification is then skipped.
    if (m_busy) {
        m_busy = false;
        notify(Prop::Other);
    }
}

void WebBrowser::pageStarted(const std::string &url)
{
    m_busy = true;
    if (!url.empty())
        m_locationUrl = url;
    notify(Prop::Other);
}

void WebBrowser::titleChanged(const std::string &title)
{
    if (m_locationName == title)
        return;
    m_locationName = title;
    notify(Prop::Caption);
}

void WebBrowser::pageFinished(const std::string &url, const std::string &title)
{
    m_busy = false;
    if (!url.empty())
        m_locationUrl = url;
    m_locationName = title.empty() ? m_locationUrl : title;
    notify(Prop::Other);
    fire(DownloadComplete);
}

} // namespace orvane::forms
