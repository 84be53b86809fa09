/*
 * Runs a small browser window whose caption follows the state of the page. Loading, choosing an
 * address and the toolbar buttons each switch a timer on and then start a navigation. While the
 * browser is busy, each tick shows a working text; the first idle tick switches the timer off and
 * shows the page's name. Most steps run through a wrapper that drops run-time errors, so one
 * failing step does not keep the later ones from running.
 */
#include "shell/frmBrowser.h"

#include <algorithm>
#include <functional>

#include <QFileInfo>
#include <QUrl>

#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "platform/DataFolder.h"
#include "shell/frmOptions.h"

namespace orvane::shell {

namespace {

// Runs one step of a procedure whose failing steps are skipped.
void tryStep(const std::function<void()> &step)
{
    // Only forms::RunTimeError is dropped; other exceptions still leave the window's handlers.
    try {
        step();
    } catch (const forms::RunTimeError &) {
    }
}

} // namespace

std::string StartPageAddress()
{
    const QString page = QString::fromStdString(platform::dataFile("start.html"));
    // Both a missing data path and a missing file give an empty address, which Form_Load takes as
    // nothing to open.
    if (page.isEmpty() || !QFileInfo(page).isFile())
        return {};
    return QUrl::fromLocalFile(page).toString().toStdString();
}

frmBrowser::frmBrowser(std::string startingAddress) : Form("frmBrowser"), StartingAddress(std::move(startingAddress))
{
    setMDIChild(true);
    setWidth(6660);
    setHeight(5535);
    setScaleSize(6540, 5130);

    using Button = forms::Toolbar::Button;
    // Each key serves as tool tip, as image name and as the text tbToolBar_ButtonClick compares,
    // so a key renamed here must be renamed there too.
    for (const char *key : {"Back", "Forward", "Stop", "Refresh", "Home", "Search"}) {
        Button b;
        b.key = key;
        b.toolTip = key;
        b.image = key;
        tbToolBar.addButton(b);
    }
    tbToolBar.setTextUnderPictures(false);
    tbToolBar.Move(0, 0, 6540, 420);
    tbToolBar.ButtonClick = [this](const Button &b) { tbToolBar_ButtonClick(b); };

    picAddress.setBorderStyle(false);
    picAddress.Move(0, 420, 6540, 675);

    lblAddress.setContainer(&picAddress);
    lblAddress.setCaption("&Address:");
    lblAddress.Move(50, 60, 3075, 240);

    cboAddress.setContainer(&picAddress);
    cboAddress.setStyle(forms::ComboBox::DropdownCombo);
    cboAddress.Move(50, 300, 6440, 315);
    cboAddress.Click = [this] { cboAddress_Click(); };
    cboAddress.KeyPress = [this](int &KeyAscii) { cboAddress_KeyPress(KeyAscii); };

    brwWebBrowser.Move(50, 1215, 6440, 3815);
    // Home and Search have no pages of their own here: both open the start page.
    brwWebBrowser.setHomeAddress(StartPageAddress());
    brwWebBrowser.setSearchAddress(StartPageAddress());
    brwWebBrowser.DownloadComplete = [this] { brwWebBrowser_DownloadComplete(); };

    timTimer.setInterval(5);
    // The timer rests until a navigation starts; without one there is no busy state to follow.
    timTimer.setEnabled(false);
    timTimer.TimerEvent = [this] { timTimer_Timer(); };
}

void frmBrowser::Form_Load()
{
    tryStep([this] { Show(); });
    // Sizes the controls for the window as it now stands, since the constructor laid them out for
    // fixed dimensions.
    tryStep([this] { Form_Resize(); });
    tryStep([this] { cboAddress.Move(50, lblAddress.Top() + lblAddress.Height() + 15); });
    // With no address the window stays blank and the timer stays off.
    if (StartingAddress.empty())
        return;
    // The address goes into the list as well as the edit field, so that the user can pick it again
    // after visiting other pages.
    tryStep([this] {
        cboAddress.setText(StartingAddress);
        cboAddress.AddItem(cboAddress.Text());
    });
    // The timer needs no matching stop here: timTimer_Timer switches it off once the browser is
    // idle.
    tryStep([this] { timTimer.setEnabled(true); });
    tryStep([this] { brwWebBrowser.Navigate(StartingAddress); });
}

void frmBrowser::Form_Resize()
{
    // A window too small for the margins leaves the address box and the page at no size.
    cboAddress.setWidth(std::max(0, ScaleWidth() - 100));
    brwWebBrowser.setWidth(std::max(0, ScaleWidth() - 100));
    // The page gets what is left below the address strip. With a scale height of 5130 and a strip
    // ending at 420 + 675 = 1095, that is 5130 - 1095 - 100 = 3935.
    brwWebBrowser.setHeight(std::max(0, ScaleHeight() - (picAddress.Top() + picAddress.Height()) - 100));
}

void frmBrowser::brwWebBrowser_DownloadComplete()
{
    tryStep([this] { setCaption(brwWebBrowser.LocationName()); });
}

void frmBrowser::cboAddress_Click()
{
    timTimer.setEnabled(true);
    brwWebBrowser.Navigate(cboAddress.Text());
}

void frmBrowser::cboAddress_KeyPress(int &KeyAscii)
{
    // 13 is the carriage return of the Enter key; other keys pass through untouched.
    if (KeyAscii == 13)
        tryStep([this] { cboAddress_Click(); });
}

void frmBrowser::timTimer_Timer()
{
    // Polling ends itself here, so the code that starts a navigation can switch the timer on
    // without tracking when the page is done.
    if (!brwWebBrowser.Busy()) {
        timTimer.setEnabled(false);
        setCaption(brwWebBrowser.LocationName());
        return;
    }
    frmOptions &options = forms::instance<frmOptions>();
    if (options.Language(0).Value())
        setCaption("Working...");
    if (options.Language(1).Value())
        setCaption("In Arbeit...");
}

void frmBrowser::tbToolBar_ButtonClick(const forms::Toolbar::Button &Button)
{
    // The whole dispatch is one step: when the browser raises a run-time error for a command, the
    // click has no further effect and the running timer restores the caption.
    tryStep([&] {
        timTimer.setEnabled(true);
        if (Button.key == "Back")
            brwWebBrowser.GoBack();
        else if (Button.key == "Forward")
            brwWebBrowser.GoForward();
        else if (Button.key == "Refresh")
            brwWebBrowser.Refresh();
        else if (Button.key == "Home")
            brwWebBrowser.GoHome();
        else if (Button.key == "Search")
            brwWebBrowser.GoSearch();
        else if (Button.key == "Stop") {
            // Stop undoes the start made above and sets the caption itself, because no later tick
            // will do it.
            timTimer.setEnabled(false);
            brwWebBrowser.Stop();
            setCaption(brwWebBrowser.LocationName());
        }
    });
}

} // namespace orvane::shell
