#pragma once

#include <string>

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/SerialPort.h"
#include "support/ControlDump.h"
#include "support/FileBytes.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedPeer.h"

namespace orvane::linktest {

// The store and load procedures of one family (Store, Load) through the composed program, over
// Base, a fixture with the main window: a scripted drive behind every port, a recording printer
// and a folder for the set-up files.
template <class Base, void (*Store)(std::string &), void (*Load)(std::string &)>
class SetupProcedureTest : public Base {
protected:
    std::string path(const std::string &name) const
    {
        return (dir.path() + "/" + QString::fromStdString(name)).toStdString();
    }
    static platform::SerialPort &port() { return Base::mainForm().MSComm1; }

    // The procedures with a file name, "Download" or "Upload", or an import's kind; what they
    // answer ("Failed", ...) or the file they took.
    std::string store(const std::string &target)
    {
        std::string t = target;
        Store(t);
        return t;
    }
    std::string load(const std::string &source)
    {
        std::string s = source;
        Load(s);
        return s;
    }
    // The import of the kind ("VPX", "KYVPlus") with the file chosen in its dialog.
    std::string import(const std::string &file, const std::string &kind)
    {
        this->env.dialogs.fileAnswers.push_back(file);
        return load(kind);
    }
    // An import whose file dialog is cancelled while the main window's dialog still holds an
    // earlier file: the import answers its kind and leaves the document, the boxes and the
    // change marking (marks, the family's record of marking runs) as they were.
    template <class Document, class Marks>
    void expectCancelledImportChangesNothing(Document &doc, const std::string &earlier, const std::string &kind,
                                             Marks &marks)
    {
        doc.FileChange.setText("Yes");
        const auto dump = testsupport::dumpLines(doc);
        Base::mainForm().dlgCommonDialog.FileName = earlier;
        this->env.dialogs.fileAnswers.push_back("");
        marks.clear();
        EXPECT_EQ(load(kind), kind);
        EXPECT_TRUE(testsupport::sameLines(dump, testsupport::dumpLines(doc)));
        EXPECT_TRUE(this->env.messageBox.calls.empty());
        EXPECT_TRUE(marks.empty());
    }

    // Writes text as the file of that name in the folder; its path.
    std::string writeTextFile(const std::string &name, const std::string &text)
    {
        const std::string file = path(name);
        testsupport::writeFileBytes(file, QByteArray::fromStdString(text));
        return file;
    }

    // After a command: the port closed, back in text mode, and opened as often as closed.
    void expectPortClosedInTextMode(const testsupport::ScriptedPeer &p, const char *what)
    {
        EXPECT_FALSE(port().PortOpen()) << what;
        EXPECT_EQ(port().InputMode(), platform::InputModes::Text) << what;
        EXPECT_EQ(p.opens, p.closes) << what;
    }
    void expectPortClosedInTextMode(const char *what) { expectPortClosedInTextMode(peer, what); }

    testsupport::ScriptedPort scripted{this->env.clock};
    testsupport::ScriptedPeer &peer = scripted.peer;
    testsupport::RecordingPrinterScope printing;
    QTemporaryDir dir;
};

} // namespace orvane::linktest
