#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <iostream>
#include "ui/FormView.h"

#include "UiTest.h"
#include "app/Composition.h"
#include "document/common/SetupDocument.h"
#include "forms/Controls.h"
#include "forms/Workspace.h"
#include "compare/frmCompareFile.h"
#include "monitor/frmMonitor.h"
#include "select/SelectFixture.h"
#include "select/frmSelect.h"
#include "shell/frmAbout.h"
#include "shell/frmComms.h"
#include "shell/frmOptions.h"
#include "shell/frmSplash.h"
#include "simulator/frmInverter.h"
#include "ui/ControlViews.h"
#include "ui/Twips.h"
#include "wizards/WizardFan.h"
#include "wizards/WizardPID.h"
#include "wizards/WizardSLV.h"

using namespace orvane;

namespace {

// Where a caption does not fit: the window, the control and its text.
std::string where(const forms::Form &form, const forms::Control &c, const QString &text)
{
    return form.Name() + "." + c.displayName() + " \"" + text.toStdString() + "\"";
}

// Whether the text fits the room in the font: on one line, or broken at the width and no taller
// than the room (a room lower than one line shows one line).
bool fits(const QFont &font, const QString &text, const QSize &room, bool wrap)
{
    const QFontMetrics metrics(font);
    if (!wrap)
        return metrics.horizontalAdvance(text) <= room.width();
    const QRect bounds(0, 0, room.width(), 100000);
    const QRect need = metrics.boundingRect(bounds, Qt::TextWordWrap, text);
    const int oneLine = metrics.boundingRect(bounds, Qt::TextWordWrap, QStringLiteral("X")).height();
    return need.width() <= room.width() && need.height() <= std::max(room.height(), oneLine);
}

// What the view shows of the form's captions, page by page: every page (a picture box or frame)
// is brought to the front once, so that the widgets of all of them are made. A caption fails
// when, in the font its widget draws it in, it is wider (or, broken at the width, taller) than
// the room the widget gives it within what holds it, or when that font is smaller than the
// control's own. Captions drawn narrower to fit are listed apart.
struct CaptionReport {
    std::vector<std::string> failing;
    std::vector<std::string> narrowed;
};

void walkCaptions(forms::Form &form, CaptionReport &report)
{
    ui::FormView view(form);
    uitest::makeEveryPage(form, view);
    QStyle *style = QApplication::style();
    for (forms::Control *c : form.controls()) {
        QWidget *w = view.widgetFor(*c);
        if (!w || !c->Visible())
            continue;
        QString text;
        QSize room;
        bool wrap = false;
        // The part of the widget that its holder shows.
        QWidget *holder = w->parentWidget();
        const QRect holderRect = holder == view.clientArea() ? QRect(QPoint(0, 0), view.designSize()) : holder->rect();
        const QRect shown = w->geometry() & holderRect;
        if (shown.isEmpty())
            continue; // beyond the edge of what holds it: never seen
        QStyleOptionButton button;
        button.rect = QRect(QPoint(0, 0), shown.size());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            const QMargins frame = label->contentsMargins() + QMargins(label->frameWidth(), label->frameWidth(),
                                                                        label->frameWidth(), label->frameWidth());
            room = shown.size().shrunkBy(frame);
            wrap = true;
        } else if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            text = ui::labelText(radio->text().toStdString());
            room = shown.size() - QSize(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                            style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing),
                                        0);
        } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
            text = ui::labelText(check->text().toStdString());
            room = shown.size() - QSize(style->pixelMetric(QStyle::PM_IndicatorWidth) +
                                            style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing),
                                        0);
        } else if (auto *push = qobject_cast<QPushButton *>(w)) {
            text = ui::labelText(push->text().toStdString());
            room = style->subElementRect(QStyle::SE_PushButtonContents, &button).size();
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            text = group->title();
            // The title stands a few pixels in from each side.
            room = shown.size() - QSize(16, 0);
        }
        if (text.isEmpty())
            continue;
        const QFont used = w->font();
        const QFont own = ui::controlFont(*c);
        if (used.pointSizeF() < own.pointSizeF())
            report.failing.push_back(where(form, *c, text) + " drawn smaller");
        else if (!fits(used, text, room, wrap))
            report.failing.push_back(where(form, *c, text) + " cut");
        else if (used.stretch() != QFont::AnyStretch && used.stretch() != QFont::Unstretched)
            report.narrowed.push_back(where(form, *c, text) + " " + std::to_string(used.stretch()) + " %");
    }
}

// Every window of the program with every page, in English and in German, with the captions it
// shows at design and those it takes when it loads.
class CaptionsFit : public selecttest::SelectTest {
protected:
    QApplication &app = uitest::app();
    app::Composition facelessView = app::composeView(ui::facelessCustomWidgets());
    CaptionReport report;
    int windows = 0;

    void check(forms::Form &form)
    {
        ++windows;
        walkCaptions(form, report);
    }
};

TEST_F(CaptionsFit, EveryCaptionOfEveryWindowFitsItsBoxInTheWindowsFont)
{
    writeIni(shelltest::kGermanFile);
    auto &ws = forms::Workspace::current();
    mainForm().Show();
    check(ws.create<shell::frmSplash>());
    auto &comms = ws.create<shell::frmComms>();
    comms.PLabel(0).setCaption("C21 - C22 C24"); // the longest section code of a transfer
    comms.PLabel(1).setCaption("265");
    check(comms);
    for (bool german : {false, true}) {
        setGerman(german);
        const auto shellLanguage = german ? shell::Language::German : shell::Language::English;
        const auto wizardLanguage = german ? wizards::Language::German : wizards::Language::English;
        options().ApplyCaptions(shellLanguage);
        check(options());
        check(ws.create<shell::frmAbout>(shellLanguage));
        auto &selectDialog = forms::instance<select::frmSelect>();
        selectDialog.Load();
        check(selectDialog);
        selectDialog.Unload();
        check(ws.create<compare::frmCompareFile>());
        if (german)
            check(ws.create<monitor::frmMonitor2>());
        else
            check(ws.create<monitor::frmMonitor>());
        // One document of each variant; the virtual inverter over the last.
        for (const char *model : {">kTORVA< ZN linnet 0.4", ">kTORVA< ZN marabou 0.7", ">kTORVA< ZN fulmar 0.7"}) {
            (german ? select::frmSelect::LoadInverter2 : select::frmSelect::LoadInverter)(
                model, std::string(model).find("linnet") != std::string::npos ? "230V" : "400V", "NotFiled");
            ASSERT_NE(active(), nullptr) << model;
            check(*active());
            auto &inverter = forms::instance<simulator::frmInverter>();
            inverter.Load();
            check(inverter);
            ws.unloadInstance<simulator::frmInverter>();
        }
        (german ? select::frmSelect::LoadInverter4 : select::frmSelect::LoadInverter3)(">kTORVA< ZN titan 11", "400V",
                                                                                       "NotFiled");
        ASSERT_NE(active(), nullptr);
        check(*active());
        auto &inverter = forms::instance<simulator::frmInverter>();
        inverter.Load();
        check(inverter);
        ws.unloadInstance<simulator::frmInverter>();
        // The wizards, over the titan document.
        check(ws.create<wizards::WizardFan>(wizardLanguage));
        check(ws.create<wizards::WizardPID>(wizardLanguage));
        check(ws.create<wizards::WizardSLV>(wizardLanguage));
    }
    EXPECT_GE(windows, 30);
    // Each caption once, however many windows show it.
    auto lines = [](const std::vector<std::string> &items) {
        std::string out;
        for (const std::string &item : std::set<std::string>(items.begin(), items.end()))
            out += "\n  " + item;
        return out;
    };
    EXPECT_TRUE(report.failing.empty()) << report.failing.size() << " captions do not fit:" << lines(report.failing);
    // Listed for whoever looks: the captions that need the narrower drawing in the windows' font.
    std::cout << report.narrowed.size() << " captions drawn narrower:" << lines(report.narrowed) << std::endl;
}

} // namespace
