/*
 * Tests a forms library through small form classes whose event handlers append strings to one
 * shared log. The tests compare that log whole, so a missing, extra or misplaced event fails them.
 * The fixture clears the log and holds a scripted set of services, which feed answers to the code
 * under test and record what it asked for. Tests outside the fixture set up their own services or
 * work on bare forms, hooks and controls on the stack. Forms reached through the workspace are
 * held by it, so a reference to one is good only until that form unloads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Composition.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Hook.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "support/ScriptedServices.h"

using namespace orvane::forms;
using orvane::testsupport::ScriptedServices;

namespace {

// Only the fixture clears this. A plain TEST that loads a Dialog leaves its entries behind until
// the next fixture test starts.
std::vector<std::string> g_log;

// A dialog that closes itself from its own button handler.
class Dialog : public Form {
public:
    Dialog() : Form("frmDialog")
    {
        // The control members are declared further down but are already constructed when this body
        // runs, so the handler can be assigned here. It captures this and so must not be called
        // once the form is gone.
        cmdOK.Click = [this] {
            g_log.push_back("ok clicked");
            // Form_Unload runs inside this call, which puts "unload" in the log between "ok
            // clicked" and the line pushed below.
            Unload();
            // Still valid here: the form goes only when the handler has returned.
            g_log.push_back("after unload: " + cmdOK.Caption() + (isLoaded() ? " loaded" : " unloaded"));
        };
    }
    CommandButton cmdOK{this, "cmdOK"};
    TextBox txtName{this, "txtName"};

protected:
    void Form_Load() override
    {
        g_log.push_back("load");
        cmdOK.setCaption("OK");
    }
    void Form_Unload(int &) override { g_log.push_back("unload"); }
};

class MainWindow : public Form {
public:
    // Set in the constructor, so the workspace can already report this form as its main form once
    // instance() returns.
    MainWindow() : Form("frmMain") { setMDIForm(true); }

protected:
    void Form_Unload(int &) override { g_log.push_back("main unload"); }
};

class Document : public Form {
public:
    explicit Document(std::string caption, bool veto = false) : Form("frmDocument"), m_veto(veto)
    {
        setMDIChild(true);
        setCaption(caption);
    }
    // Public so that a test can lift the veto after a refused close and close again.
    bool m_veto;

protected:
    void Form_Unload(int &Cancel) override
    {
        // Logged before the veto is decided, so a refused close still leaves its "close" entry.
        g_log.push_back("close " + Caption());
        if (m_veto)
            Cancel = 1;
    }
};

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    // GoogleTest builds a new fixture object for each test, so scripted answers and recorded
    // errors never carry over from one test to the next.
    ScriptedServices env;
    Workspace &ws() { return Workspace::current(); }
};

TEST_F(FormsTest, DefaultInstanceLoadsOnTouchAndReloadsFromDesign)
{
    // loadedInstance only looks and gives null when nothing is loaded, while instance loads the
    // form on demand.
    EXPECT_EQ(ws().loadedInstance<Dialog>(), nullptr);
    Dialog &d = instance<Dialog>();
    EXPECT_TRUE(d.isLoaded());
    EXPECT_FALSE(d.Visible());
    d.txtName.setText("changed");
    EXPECT_EQ(&instance<Dialog>(), &d); // the same instance while loaded
    EXPECT_EQ(g_log, std::vector<std::string>{"load"});

    // After this the workspace no longer has the instance, so d is not used again.
    EXPECT_TRUE(d.Unload());
    EXPECT_EQ(ws().loadedInstance<Dialog>(), nullptr);
    Dialog &again = instance<Dialog>();
    // The check is on content rather than address, because a new form may be allocated where the
    // old one was.
    EXPECT_EQ(again.txtName.Text(), ""); // a reload starts from the design state
    EXPECT_EQ(g_log, (std::vector<std::string>{"load", "unload", "load"}));
}

TEST_F(FormsTest, ModalFormUnloadsItselfFromItsButton)
{
    // Plays the user's part while the modal form is up: the click happens inside Show, so the form
    // has already unloaded itself when Show returns.
    env.modalHost.onShow = [](Form &form) {
        EXPECT_TRUE(form.Visible());
        EXPECT_TRUE(form.isModal());
        static_cast<Dialog &>(form).cmdOK.userClick();
    };
    instance<Dialog>().Show(ShowMode::Modal);
    EXPECT_EQ(env.modalHost.shown, std::vector<std::string>{"frmDialog"});
    // The last entry shows the form object outliving its own unload: the caption still reads "OK"
    // although isLoaded() is already false.
    EXPECT_EQ(g_log, (std::vector<std::string>{"load", "ok clicked", "unload", "after unload: OK unloaded"}));
    EXPECT_EQ(ws().loadedInstance<Dialog>(), nullptr);
    EXPECT_TRUE(env.errors.errors.empty());
}

TEST_F(FormsTest, HideLoadsWithoutShowing)
{
    Dialog &d = instance<Dialog>();
    d.Hide();
    EXPECT_TRUE(d.isLoaded());
    EXPECT_FALSE(d.Visible());
    d.Show();
    EXPECT_TRUE(d.Visible());
    EXPECT_THROW(d.Show(ShowMode::Modal), RunTimeError); // already shown: cannot be shown modally
}

TEST_F(FormsTest, ActiveChildFollowsCreationActivationAndClosing)
{
    MainWindow &main = instance<MainWindow>();
    EXPECT_EQ(ws().mainForm(), &main);
    // The main form itself does not count as active; there is no active form until a child exists.
    EXPECT_EQ(ws().ActiveForm(), nullptr);

    Document &a = ws().create<Document>("A");
    EXPECT_EQ(ws().ActiveForm(), &a); // active from the moment it loads
    EXPECT_TRUE(a.Visible());
    Document &b = ws().create<Document>("B");
    Document &c = ws().create<Document>("C");
    EXPECT_EQ(ws().ActiveForm(), &c);

    a.userActivate();
    EXPECT_EQ(ws().ActiveForm(), &a);
    // Front window first. Creation leaves C, B, A; activating A moves it to the front and the
    // other two keep their order, giving A, C, B.
    EXPECT_EQ(ws().children(), (std::vector<Form *>{&a, &c, &b}));

    a.Unload(); // closing the active child activates the one below it
    EXPECT_EQ(ws().ActiveForm(), &c);
    b.Unload(); // closing another child leaves the active one
    EXPECT_EQ(ws().ActiveForm(), &c);
    c.Unload();
    EXPECT_EQ(ws().ActiveForm(), nullptr);
}

TEST_F(FormsTest, MainFormUnloadStopsAtChildVeto)
{
    MainWindow &main = instance<MainWindow>();
    ws().create<Document>("A");
    ws().create<Document>("B", true);
    ws().create<Document>("C");
    // Children close in window order, active first: C, then B refuses.
    EXPECT_FALSE(main.Unload());
    // A is never asked and the main form's own unload handler does not run, because the first
    // refusal stops the sequence.
    EXPECT_EQ(g_log, (std::vector<std::string>{"close C", "close B"}));
    EXPECT_TRUE(main.isLoaded());
    // Asserted, not just expected, because the lines below dereference ActiveForm(). C stays
    // closed even though the main form did not close.
    ASSERT_EQ(ws().children().size(), 2u);
    EXPECT_EQ(ws().ActiveForm()->Caption(), "B");

    static_cast<Document *>(ws().ActiveForm())->m_veto = false;
    g_log.clear();
    EXPECT_TRUE(main.Unload());
    EXPECT_EQ(g_log, (std::vector<std::string>{"close B", "close A", "main unload"}));
    EXPECT_TRUE(ws().Forms().empty());
}

TEST_F(FormsTest, UserCloseCanBeRoutedAndErrorsEscapeToTheService)
{
    Dialog &d = instance<Dialog>();
    // With a closeRequest set, userClose calls it instead of unloading. What it throws does not
    // reach the caller of userClose but ends up in the error service.
    d.closeRequest = [] { throw RunTimeError(5); };
    d.userClose();
    EXPECT_TRUE(d.isLoaded());
    ASSERT_EQ(env.errors.errors.size(), 1u);
    EXPECT_EQ(env.errors.errors[0].number(), 5);
    d.closeRequest = nullptr;
    // With no closeRequest, the same user action unloads the form.
    d.userClose();
    EXPECT_EQ(ws().loadedInstance<Dialog>(), nullptr);
}

TEST(Services, MessageBoxDefaultsAndCommonDialogCancel)
{
    ScriptedServices env;
    // No answer is queued, so the box gives its default button, Yes. The queued No below takes
    // precedence over that default.
    EXPECT_EQ(MsgBox("Do you want to save changes?", mb::YesNo | mb::Question), mb::Yes);
    env.messageBox.answerNext(mb::No);
    EXPECT_EQ(MsgBox("again", mb::YesNo), mb::No);
    EXPECT_EQ(env.messageBox.calls.at(0).title, "Orvane");
    // DefaultButton3 picks the third of Yes, No and Cancel.
    EXPECT_EQ(defaultAnswer(mb::YesNoCancel | mb::DefaultButton3), mb::Cancel);

    Dialog &d = instance<Dialog>();
    CommonDialog dlg(&d, "dlgCommonDialog");
    env.dialogs.fileAnswers.push_back("/tmp/a.ISF");
    dlg.ShowSave();
    EXPECT_EQ(dlg.FileName, "/tmp/a.ISF");

    // A cancelled printer dialog always reports error 32755 to its caller; the file dialogs
    // never raise, before or after it, and a cancel leaves no file name.
    env.dialogs.printerAccepts = false;
    // The second round raises the printer error after file dialogs have run, so a state leaking
    // from either kind of dialog to the other would show.
    for (int round = 0; round < 2; ++round) {
        try {
            dlg.ShowPrinter();
            ADD_FAILURE() << "no error for a cancelled printer dialog";
        } catch (const RunTimeError &e) {
            EXPECT_EQ(e.number(), 32755);
            EXPECT_EQ(e.description(), "Cancel was selected.");
            EXPECT_EQ(e.source(), "Orvane");
        }
        // Filled in first so that an empty name afterwards must come from the cancelled call. The
        // only queued file answer was used up by the ShowSave above.
        dlg.FileName = "before";
        EXPECT_NO_THROW(dlg.ShowOpen());
        EXPECT_EQ(dlg.FileName, "");
        dlg.FileName = "before";
        EXPECT_NO_THROW(dlg.ShowSave());
        EXPECT_EQ(dlg.FileName, "");
    }
    env.dialogs.printerAccepts = true;
    EXPECT_NO_THROW(dlg.ShowPrinter());
}

// A child that takes a sibling with it as it closes, and a form that unloads itself as it loads.
class Companion : public Form {
public:
    // The partner is a plain pointer that is neither owned nor cleared, so it must still be alive
    // when this form unloads.
    explicit Companion(std::string caption, Form *partner = nullptr) : Form("frmCompanion"), m_partner(partner)
    {
        setMDIChild(true);
        setCaption(caption);
    }

protected:
    void Form_Unload(int &) override
    {
        g_log.push_back("close " + Caption());
        if (m_partner)
            m_partner->Unload();
    }

private:
    Form *m_partner;
};

class GoneOnLoad : public Form {
public:
    GoneOnLoad() : Form("frmGone") {}

protected:
    // Unloads while the load is still in progress, so instance or create has no loaded form left
    // to return.
    void Form_Load() override { Unload(); }
};

TEST_F(FormsTest, AChildThatUnloadsASiblingWhileTheMainFormClosesEndsTheRunCleanly)
{
    MainWindow &main = instance<MainWindow>();
    // Only the workspace holds the children: B, the active one, closes first and its unload
    // destroys A while the main form's loop still has A to come (under AddressSanitizer the
    // loop's read of A was a use after free).
    Companion &a = ws().create<Companion>("A");
    // A weak pointer watches A without keeping it alive. Holding a shared one would prevent the
    // very destruction this test needs.
    std::weak_ptr<Form> watchA = a.weak_from_this();
    ws().create<Companion>("B", &a);
    ASSERT_EQ(ws().children().size(), 2u);
    EXPECT_TRUE(main.Unload());
    EXPECT_TRUE(watchA.expired());
    // "close A" appears once: A closes through B's handler and is not closed again by the main
    // form's loop.
    EXPECT_EQ(g_log, (std::vector<std::string>{"close B", "close A", "main unload"}));
    EXPECT_TRUE(ws().children().empty());
    EXPECT_TRUE(ws().Forms().empty());
}

TEST_F(FormsTest, AFormThatUnloadsItselfAsItLoadsRaisesObjectWasUnloaded)
{
    for (bool viaCreate : {false, true}) {
        try {
            if (viaCreate)
                ws().create<GoneOnLoad>();
            else
                instance<GoneOnLoad>();
            ADD_FAILURE() << "no error, create: " << viaCreate;
        } catch (const RunTimeError &e) {
            EXPECT_EQ(e.number(), 364);
            EXPECT_EQ(e.description(), "Object was unloaded");
        }
    }
    EXPECT_EQ(ws().loadedInstance<GoneOnLoad>(), nullptr);
    EXPECT_TRUE(ws().Forms().empty());
}

// A service nobody installed does not answer quietly: its first use names it.
TEST(Services, AServiceNeverInstalledNamesItselfAtItsFirstUse)
{
    // Composing an empty Services succeeds. The error is due only when a service is first used,
    // which is why the form and dialog below can still be built.
    const orvane::app::Composition none = orvane::app::composeServices(Services{});
    Form form("frmProbe");
    CommonDialog dialog(&form, "CommonDialog1");
    struct Case {
        const char *name;
        std::function<void()> use;
    };
    const Case cases[] = {
        {"forms::Services::messageBox", [] { MsgBox("Saved."); }},
        {"forms::Services::sound", [] { Beep(); }},
        {"forms::Services::clock", [] { services().clock->msecs(); }},
        {"forms::Services::dialogs", [&] { dialog.ShowOpen(); }},
        {"forms::Services::cursor", [] { services().cursor->setBusy(true); }},
        {"forms::Services::modalHost", [&] { services().modalHost->runModal(form, nullptr); }},
        {"forms::Services::errorEscape", [] { services().errorEscape->report(RunTimeError(5)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.use();
            ADD_FAILURE() << "no error";
        } catch (const MissingHook &e) {
            EXPECT_EQ(e.hookName(), c.name);
        }
    }
}

// Nothing but the composition root can put a piece into a seam: installing takes a key that
// only the root's installer makes, and a hook takes no assignment.
template <class Seam, class Value>
concept InstallableWithoutKey = requires(Seam &seam, Value value) { seam.install(value); };

// These checks run at compile time, so opening another way into a seam stops this file from
// building.
static_assert(!std::is_default_constructible_v<InstallKey>);
// The left type is an lvalue reference because is_assignable would otherwise test assignment to a
// temporary.
static_assert(!std::is_assignable_v<Hook<void()> &, std::function<void()>>);
static_assert(!std::is_assignable_v<Hook<int(int)> &, int (*)(int)>);
static_assert(!std::is_copy_assignable_v<Hook<void()>>);
static_assert(!std::is_copy_assignable_v<Slot<SoundService>>);
static_assert(!InstallableWithoutKey<Hook<void()>, std::function<void()>>);
static_assert(!InstallableWithoutKey<Slot<SoundService>, SoundService *>);

TEST(Hooks, ACallWithNothingInstalledNamesTheSeam)
{
    const Hook<int(int)> hook("forms::test::probe");
    EXPECT_FALSE(hook.installed());
    try {
        hook(1);
        ADD_FAILURE() << "no error";
    } catch (const MissingHook &e) {
        EXPECT_EQ(e.hookName(), "forms::test::probe");
        EXPECT_STREQ(e.what(), "The program hook 'forms::test::probe' is not installed.");
    }
    const Slot<SoundService> slot("forms::test::sound");
    EXPECT_FALSE(slot.installed());
    try {
        // An empty slot throws here rather than handing back a null pointer.
        slot.get();
        ADD_FAILURE() << "no error";
    } catch (const MissingHook &e) {
        EXPECT_EQ(e.hookName(), "forms::test::sound");
    }
}

TEST(FocusTest, TheFocusGoesToAnEnabledVisibleControlAndLeavesWithIt)
{
    Form form("frmFocus");
    std::vector<Control *> told;
    form.addObserver([&](Form &, FormEvent e, Control *c) {
        if (e == FormEvent::Focus)
            told.push_back(c);
    });
    CommandButton a(&form, "cmdA");
    EXPECT_EQ(form.ActiveControl(), nullptr);
    a.SetFocus();
    EXPECT_EQ(form.ActiveControl(), &a);
    EXPECT_EQ(told, std::vector<Control *>{&a});
    {
        // The inner scope destroys this button while the form lives on, with the focus still on
        // it.
        CommandButton b(&form, "cmdB");
        b.setEnabled(false);
        try {
            b.SetFocus();
            FAIL() << "a disabled control took the focus";
        } catch (const RunTimeError &e) {
            EXPECT_EQ(e.number(), err::InvalidProcedureCall);
        }
        b.setEnabled(true);
        b.setVisible(false);
        // The button is enabled again by now, so only its being hidden can cause this refusal.
        EXPECT_THROW(b.SetFocus(), RunTimeError);
        b.setVisible(true);
        b.SetFocus();
        EXPECT_EQ(form.ActiveControl(), &b);
    }
    // The control went with the focus.
    EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST(FocusTest, NoControlTakesTheFocusWhileItOrAContainerItSitsInIsHiddenOrDisabled)
{
    Form form("frmFocus");
    Frame outer(&form, "Outer");
    Frame inner(&form, "Inner");
    // All controls belong to the form; the nesting comes from setContainer alone, with outer
    // around inner around button.
    inner.setContainer(&outer);
    CommandButton button(&form, "cmdInner");
    button.setContainer(&inner);
    CommandButton other(&form, "cmdOther");
    struct Case {
        const char *what;
        Control &control;
        bool visible, enabled;
    };
    // Each row turns off one property of one control, so a refusal can be traced to that single
    // cause.
    const Case cases[] = {
        {"the button hidden", button, false, true},       {"the button disabled", button, true, false},
        {"its frame hidden", inner, false, true},         {"its frame disabled", inner, true, false},
        {"the frame around that hidden", outer, false, true}, {"the frame around that disabled", outer, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Gives the focus a known holder, so the check after the refused attempt can show that it
        // did not move.
        other.SetFocus();
        c.control.setVisible(c.visible);
        c.control.setEnabled(c.enabled);
        EXPECT_FALSE(button.canTakeFocus());
        try {
            button.SetFocus();
            ADD_FAILURE() << "the button took the focus";
        } catch (const RunTimeError &e) {
            EXPECT_EQ(e.number(), err::InvalidProcedureCall);
        }
        EXPECT_EQ(form.ActiveControl(), &other);
        // Both properties are restored so the next row starts with everything visible and enabled.
        c.control.setVisible(true);
        c.control.setEnabled(true);
        EXPECT_TRUE(button.canTakeFocus());
        button.SetFocus();
        EXPECT_EQ(form.ActiveControl(), &button);
    }
}

TEST(FocusTest, TheUsersFocusIsRecordedWithoutSendingTheViewAnywhere)
{
    int told = 0; // outlives the controls, which tell the form as they go
    Form form("frmFocus");
    Form elsewhere("frmElsewhere");
    CommandButton a(&form, "cmdA");
    TextBox b(&form, "txtB");
    CommandButton foreign(&elsewhere, "cmdForeign");
    // The comparison adds 1 for a Focus event and 0 for any other.
    form.addObserver([&](Form &, FormEvent e, Control *) { told += e == FormEvent::Focus; });
    a.SetFocus();
    EXPECT_EQ(told, 1);
    form.userFocus(&b);
    EXPECT_EQ(form.ActiveControl(), &b);
    // A control of another form and a null are both ignored, leaving the text box active.
    form.userFocus(&foreign);
    form.userFocus(nullptr);
    EXPECT_EQ(form.ActiveControl(), &b);
    // The single event came from SetFocus. userFocus changed the active control without telling
    // the observers.
    EXPECT_EQ(told, 1);
}

} // namespace
