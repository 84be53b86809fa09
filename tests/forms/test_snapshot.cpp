// A snapshot of a form's controls put back without running any handler.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/FormSnapshot.h"
#include "support/ScriptedServices.h"

using namespace orvane::forms;

namespace {

// Holds controls of several kinds in a filled state that differs from what the test sets later.
// The handlers write the control's name into log, so a handler that runs during a restore leaves a
// trace there.
class Sheet : public Form {
public:
    Sheet() : Form("frmSheet")
    {
        Bar.Change = [this] { log.push_back("Bar"); };
        Box.Change = [this] { log.push_back("Box"); };
        Pick.Click = [this] { log.push_back("Pick"); };
        Pool.Click = [this] { log.push_back("Pool"); };
        Mode.on(&OptionButton::Click, [this](int) { log.push_back("Mode"); });
        Check.Click = [this] { log.push_back("Check"); };
        for (int i : {0, 1})
            Mode.Load(i);
        Bar.setMax(100);
        Bar.setValue(40);
        Box.setText("first");
        for (const char *item : {"0-Off", "1-On", "2-Auto"})
            Pick.AddItem(item);
        Pick.setListIndex(1);
        Pool.setSorted(true);
        for (const char *item : {"03-Jog", "05-Reset"})
            Pool.AddItem(item);
        Mode(0).setValue(true);
        Toggle.setCaption("NO");
        Check.setValue(1);
        // Filling the controls above can run the handlers, so their entries are dropped before a
        // test looks at the log.
        log.clear();
    }
    ScrollBar Bar{this, "Bar"};
    TextBox Box{this, "Box"};
    ComboBox Pick{this, "Pick"};
    ListBox Pool{this, "Pool"};
    ControlArray<OptionButton> Mode{this, "Mode"};
    CommandButton Toggle{this, "Toggle"};
    CheckBox Check{this, "Check"};
    Label Caption{this, "Caption"};
    std::vector<std::string> log;
};

TEST(FormSnapshotTest, RestorePutsEveryControlBackWithoutAnyHandler)
{
    orvane::testsupport::ScriptedServices env;
    Sheet s;
    FormSnapshot snapshot(s);

    // The value 40 no longer fits once the range is 5 to 30, so the restore has to bring the old
    // range back before the old value.
    s.Bar.setMax(30); // cuts the value
    s.Bar.setMin(5);
    s.Bar.setSmallChange(10);
    s.Bar.setLargeChange(20);
    s.Box.setText("second");
    s.Pick.setListIndex(2);
    // Removes "03-Jog"; as the list is sorted, "01-Stop" then takes index 0 ahead of "05-Reset".
    s.Pool.RemoveItem(0);
    s.Pool.AddItem("01-Stop");
    s.Pool.setListIndex(0);
    s.Mode(1).setValue(true);
    s.Toggle.setCaption("NC");
    s.Toggle.setFontBold(true);
    s.Check.setValue(0);
    s.Caption.setCaption("changed");
    s.Box.setBackColor(colors::Red);
    s.Bar.setEnabled(false);
    // The changes above ran handlers; from here on the log shows only what the restore itself sets
    // off.
    s.log.clear();

    int notices = 0;
    // Observers are not handlers: the restore keeps the handlers silent but must still notify
    // observers, hence the count above zero.
    s.Bar.addObserver([&](Control &, Prop) { ++notices; });
    snapshot.restore();

    EXPECT_TRUE(s.log.empty());
    EXPECT_GT(notices, 0);
    EXPECT_EQ(s.Bar.Min(), 0);
    EXPECT_EQ(s.Bar.Max(), 100);
    EXPECT_EQ(s.Bar.Value(), 40);
    EXPECT_EQ(s.Bar.SmallChange(), 1);
    EXPECT_EQ(s.Bar.LargeChange(), 1);
    EXPECT_TRUE(s.Bar.Enabled());
    EXPECT_EQ(s.Box.Text(), "first");
    EXPECT_EQ(s.Box.BackColor(), colors::WindowBackground);
    EXPECT_EQ(s.Pick.Text(), "1-On");
    EXPECT_EQ(s.Pool.items(), (std::vector<std::string>{"03-Jog", "05-Reset"}));
    // Nothing was selected in the list when the snapshot was taken, and -1 stands for no
    // selection.
    EXPECT_EQ(s.Pool.ListIndex(), -1);
    EXPECT_TRUE(s.Mode(0).Value());
    EXPECT_FALSE(s.Mode(1).Value());
    EXPECT_EQ(s.Toggle.Caption(), "NO");
    EXPECT_FALSE(s.Toggle.FontBold());
    EXPECT_EQ(s.Check.Value(), 1);
    EXPECT_EQ(s.Caption.Caption(), "");

    // The restored controls work as before: the handlers run again on the next change.
    s.Bar.setValue(41);
    s.Pick.setListIndex(0);
    EXPECT_EQ(s.log, (std::vector<std::string>{"Bar", "Pick"}));
}

} // namespace
