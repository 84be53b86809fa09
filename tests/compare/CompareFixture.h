#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "document/common/SetupDocument.h"
#include "forms/Workspace.h"
#include "link/RO100Setup.h"
#include "listing/ListingFixture.h"
#include "compare/frmCompareFile.h"
#include "platform/Printer.h"
#include "shell/KYV32Main.h"
#include "shell/SetupTransfer.h"
#include "support/RecordingPrinter.h"

namespace orvane::comparetest {

using document::SetupDocument;
using compare::frmCompareFile;

// What the compare window showed when it came up.
struct Shown {
    std::string caption;
    std::string exitCaption;
    std::string model1, path1, model2, path2;
    std::vector<std::string> list0, list1;
    int index0 = -2, index1 = -2;
    bool ownedByMain = false;
    bool visible = false;
};

// Set-up files made by the program's own store procedures in a temporary folder, compared through
// File, Compare Files with the file dialogs answered by the test. The date comes from the fake
// clock (5 January 2026) in the short form of a fixed locale ("1/5/26").
class CompareTest : public listingtest::ListingTest {
protected:
    CompareTest() : m_locale(QLocale())
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        shell::CompareEnabled = 1;
    }
    ~CompareTest() override { QLocale::setDefault(m_locale); }

    std::string pathOf(const std::string &name) const { return (dir.path() + "/" + QString::fromStdString(name)).toStdString(); }

    static QByteArray bytesOf(const std::string &path)
    {
        QFile f(QString::fromStdString(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeBytes(const std::string &path, const QByteArray &bytes)
    {
        QFile f(QString::fromStdString(path));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }

    // A new document of the model, changed by edit, stored under name by its family's store
    // procedure and closed again. Beeps and boxes of the making are forgotten.
    template <class Edit>
    std::string saved(const std::string &model, const std::string &name, Edit edit)
    {
        const bool titan = model.starts_with(document::model::Titan);
        const std::string voltageClass = model.starts_with(document::model::Linnet) ? "230V" : "400V";
        SetupDocument &doc = titan ? listingtest::ListingTest::titan() : newDocument(model, voltageClass, false);
        edit(doc);
        std::string target = pathOf(name);
        shell::StoreSetup(doc.family(), target);
        doc.FileChange.setText("No");
        doc.Unload();
        env.sound.beeps = 0;
        env.messageBox.calls.clear();
        return target;
    }
    std::string saved(const std::string &model, const std::string &name)
    {
        return saved(model, name, [](SetupDocument &) {});
    }

    // File, Compare Files with the open dialogs answering the paths ("" cancels); what the window
    // showed is kept in `shown`, then act runs on the open window.
    void compare(const std::vector<std::string> &answers, const std::function<void(frmCompareFile &)> &act = {})
    {
        for (const std::string &a : answers)
            env.dialogs.fileAnswers.push_back(a);
        shown = Shown{};
        env.modalHost.onShow = [this, &act](forms::Form &form) {
            auto *w = dynamic_cast<frmCompareFile *>(&form);
            if (!w)
                return;
            shown.caption = w->Caption();
            shown.exitCaption = w->ExitButton.Caption();
            shown.model1 = w->Label1(1).Caption();
            shown.path1 = w->Label1(0).Caption();
            shown.model2 = w->Label2(1).Caption();
            shown.path2 = w->Label2(0).Caption();
            shown.list0 = w->ListBox(0).items();
            shown.list1 = w->ListBox(1).items();
            shown.index0 = w->ListBox(0).ListIndex();
            shown.index1 = w->ListBox(1).ListIndex();
            shown.ownedByMain = w->owner() == &mainForm();
            shown.visible = w->Visible();
            if (act)
                act(*w);
        };
        mainForm().mnuFileCompare_Click();
        env.modalHost.onShow = nullptr;
    }
    static bool windowLoaded() { return forms::Workspace::current().loadedInstance<frmCompareFile>() != nullptr; }

    static testsupport::RecordingPrinter &printer()
    {
        return static_cast<testsupport::RecordingPrinter &>(platform::ThePrinter());
    }

    std::vector<std::string> openDialogs() const
    {
        std::vector<std::string> out;
        for (const std::string &s : env.dialogs.shown)
            if (s.starts_with("open:"))
                out.push_back(s);
        return out;
    }

    QTemporaryDir dir;
    Shown shown;

private:
    QLocale m_locale;
};

} // namespace orvane::comparetest
