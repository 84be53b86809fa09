#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/Form.h"

namespace orvane::testsupport {

// A text dump of every control of a form, for comparing whole windows with fixture files.
//
// The first line describes the window itself:
//   (window)|Form|caption|<width>x<height>|shown or hidden
// Then one line per control, ordered by name and index:
//   name|kind|caption or text|tool tip|range|value|visible|enabled|container
// where container is the display name of the control it sits in ("-" for the form) and, by kind:
//   Label          text = caption; value = "bold" or ""
//   TextBox        text; value = alignment ("left", "right" or "center"), after "read-only "
//                  when the box is locked
//   ScrollBar      range = <min>..<max>/<small change>/<large change>; value
//   ComboBox       text; value = <style>,<sorted>,selected=<list index>,items=<count>, where
//                  style is "list", "combo" or "simple" and sorted "sorted" or "unsorted"
//   ListBox        text = the selected item; range = height=<twips>;
//                  value = <sorted>,selected=<list index>,items=<count>
//   OptionButton   text = caption; value = 1 or 0
//   CheckBox       text = caption; value = 0, 1 or 2
//   CommandButton  text = caption; value = "bold" or ""
//   Frame          text = caption
//   TabStrip       text = tab count; value = selected=<selected tab>
// Each item of a list follows its control as
//   name.item(i)|Item|text              (i from 0)
// and each tab of a tab strip as
//   name.tab(i)|Tab|caption|tool tip    (i from 1)

// The lines of one control: its own line first, then its items or tabs.
struct ControlLines {
    std::string name; // the display name, "(window)" for the window line
    std::vector<std::string> lines;
};

// The whole dump, grouped by control: the window first, then the controls in order.
std::vector<ControlLines> dumpControls(const forms::Form &form);

// The whole dump as lines.
std::vector<std::string> dumpLines(const forms::Form &form);

// The whole dump keyed by display name, for comparing a window with another one.
std::map<std::string, std::vector<std::string>> dumpByControl(const forms::Form &form);

// The display name of the control a dump line belongs to: "Combo7" for "Combo7.item(2)|Item|400V".
std::string controlOf(const std::string &line);

// The lines of a fixture file. Blank lines and lines starting with '#' are comments.
std::vector<std::string> readDumpFile(const std::string &path);

// Writes lines to a file, after an optional '#' comment line.
void writeDumpFile(const std::string &path, const std::vector<std::string> &lines, const std::string &comment = {});

// Succeeds when both have the same lines; otherwise tells the first 20 lines that are missing
// or unexpected, with their line numbers.
::testing::AssertionResult sameLines(const std::vector<std::string> &expected, const std::vector<std::string> &actual);

} // namespace orvane::testsupport
