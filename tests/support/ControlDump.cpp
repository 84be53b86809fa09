/*
 * Turns the live controls of a form into lines of fields parted by bars, and compares such lines
 * with a stored list. The window line and the sorted controls are first gathered as one group per
 * control; the flat and the keyed dump are both built from those groups, so they hold the same
 * text. The comparison trims what both lists share at the ends and aligns the rest, to name just
 * the lines that differ.
 */
#include "support/ControlDump.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "forms/Controls.h"

namespace orvane::testsupport {

namespace {

const char *kindName(forms::ControlKind k)
{
    using K = forms::ControlKind;
    switch (k) {
    case K::ScrollBar: return "ScrollBar";
    case K::TextBox: return "TextBox";
    case K::Label: return "Label";
    case K::ComboBox: return "ComboBox";
    case K::ListBox: return "ListBox";
    case K::OptionButton: return "OptionButton";
    case K::CheckBox: return "CheckBox";
    case K::CommandButton: return "CommandButton";
    case K::Frame: return "Frame";
    case K::PictureBox: return "PictureBox";
    case K::Image: return "Image";
    case K::Shape: return "Shape";
    case K::Line: return "Line";
    case K::TabStrip: return "TabStrip";
    case K::ProgressBar: return "ProgressBar";
    case K::Timer: return "Timer";
    case K::Menu: return "Menu";
    case K::StatusBar: return "StatusBar";
    case K::Toolbar: return "Toolbar";
    case K::CommonDialog: return "CommonDialog";
    case K::SerialPort: return "SerialPort";
    case K::Gauge: return "Gauge";
    case K::Custom: return "Custom";
    }
    // Reached for a kind without a case above, so that such a control still gets a line.
    return "Other";
}

const char *alignmentName(int a) { return a == 1 ? "right" : a == 2 ? "center" : "left"; }

const char *comboStyleName(int s)
{
    return s == forms::ComboBox::DropdownList ? "list" : s == forms::ComboBox::SimpleCombo ? "simple" : "combo";
}

std::string listValue(const forms::ListControl &list)
{
    return std::string(list.Sorted() ? "sorted" : "unsorted") + ",selected=" + std::to_string(list.ListIndex()) +
           ",items=" + std::to_string(list.ListCount());
}

ControlLines dumpControl(const forms::Control &c)
{
    using K = forms::ControlKind;
    // The display name opens the control's own line and each item or tab line, which is what lets
    // controlOf() find the owner again.
    ControlLines out{c.displayName(), {}};
    std::string text, range, value;
    const forms::ListControl *list = nullptr;
    const forms::TabStrip *strip = nullptr;
    // The casts below are unchecked: they rely on kind() telling the real class of the control.
    switch (c.kind()) {
    case K::Label:
        text = static_cast<const forms::Label &>(c).Caption();
        value = c.FontBold() ? "bold" : "";
        break;
    case K::TextBox: {
        auto &t = static_cast<const forms::TextBox &>(c);
        text = t.Text();
        value = std::string(t.Locked() ? "read-only " : "") + alignmentName(t.Alignment());
        break;
    }
    case K::ScrollBar: {
        auto &s = static_cast<const forms::ScrollBar &>(c);
        range = std::to_string(s.Min()) + ".." + std::to_string(s.Max()) + "/" + std::to_string(s.SmallChange()) +
                "/" + std::to_string(s.LargeChange());
        value = std::to_string(s.Value());
        break;
    }
    case K::ComboBox: {
        auto &b = static_cast<const forms::ComboBox &>(c);
        list = &b;
        text = b.Text();
        value = std::string(comboStyleName(b.Style())) + "," + listValue(b);
        break;
    }
    case K::ListBox: {
        auto &b = static_cast<const forms::ListBox &>(c);
        list = &b;
        text = b.selectedText();
        range = "height=" + std::to_string(c.Height());
        value = listValue(b);
        break;
    }
    case K::OptionButton: {
        auto &o = static_cast<const forms::OptionButton &>(c);
        text = o.Caption();
        value = o.Value() ? "1" : "0";
        break;
    }
    case K::CheckBox: {
        auto &b = static_cast<const forms::CheckBox &>(c);
        text = b.Caption();
        value = std::to_string(b.Value());
        break;
    }
    case K::CommandButton:
        text = static_cast<const forms::CommandButton &>(c).Caption();
        value = c.FontBold() ? "bold" : "";
        break;
    case K::Frame:
        text = static_cast<const forms::Frame &>(c).Caption();
        break;
    case K::TabStrip:
        strip = &static_cast<const forms::TabStrip &>(c);
        text = std::to_string(strip->TabCount());
        value = "selected=" + std::to_string(strip->SelectedItem());
        break;
    // Other kinds leave text, range and value empty but still get their line with the fields that
    // all controls share.
    default:
        break;
    }
    const std::string container = c.Container() ? c.Container()->displayName() : "-";
    out.lines.push_back(out.name + "|" + kindName(c.kind()) + "|" + text + "|" + c.ToolTipText() + "|" + range + "|" +
                        value + "|" + (c.Visible() ? "1" : "0") + "|" + (c.Enabled() ? "1" : "0") + "|" + container);
    if (list) {
        for (int i = 0; i < list->ListCount(); ++i)
            out.lines.push_back(out.name + ".item(" + std::to_string(i) + ")|Item|" + list->List(i));
    }
    // Tabs are counted from 1, so the last one is TabCount() itself, while list items run from 0
    // to ListCount() - 1.
    if (strip) {
        for (int i = 1; i <= strip->TabCount(); ++i)
            out.lines.push_back(out.name + ".tab(" + std::to_string(i) + ")|Tab|" + strip->tab(i).caption + "|" +
                                strip->tab(i).toolTip);
    }
    return out;
}

} // namespace

std::vector<ControlLines> dumpControls(const forms::Form &form)
{
    // Sorting a copy of the pointers leaves the form's own order of controls alone.
    std::vector<const forms::Control *> controls(form.controls().begin(), form.controls().end());
    std::sort(controls.begin(), controls.end(), [](const forms::Control *a, const forms::Control *b) {
        // Comparing the index as a number puts index 2 before index 10; comparing the names as
        // text would put 10 first.
        return std::forward_as_tuple(a->Name(), a->Index()) < std::forward_as_tuple(b->Name(), b->Index());
    });
    std::vector<ControlLines> out;
    out.push_back({"(window)",
                   {"(window)|Form|" + form.Caption() + "|" + std::to_string(form.Width()) + "x" +
                    std::to_string(form.Height()) + "|" + (form.Visible() ? "shown" : "hidden")}});
    for (const forms::Control *c : controls)
        out.push_back(dumpControl(*c));
    return out;
}

std::vector<std::string> dumpLines(const forms::Form &form)
{
    std::vector<std::string> out;
    for (ControlLines &c : dumpControls(form))
        out.insert(out.end(), c.lines.begin(), c.lines.end());
    return out;
}

std::map<std::string, std::vector<std::string>> dumpByControl(const forms::Form &form)
{
    std::map<std::string, std::vector<std::string>> out;
    for (ControlLines &c : dumpControls(form)) {
        // A map keeps one entry for a key, so a second control of the same name would drop out of
        // the comparison unnoticed; it throws instead. Only the lines are moved, so the name is
        // still there for the message.
        if (!out.emplace(c.name, std::move(c.lines)).second)
            throw std::logic_error("two controls named " + c.name);
    }
    return out;
}

std::string controlOf(const std::string &line)
{
    // Only the part before the first bar is searched, so a caption that contains ".item(" does not
    // cut the name. For "Combo7.item(2)|Item|400V" the key is "Combo7.item(2)", the mark is found
    // at 6 and "Combo7" remains. A line without a bar is taken whole as the key.
    const std::string key = line.substr(0, line.find('|'));
    for (const char *part : {".item(", ".tab("}) {
        const auto at = key.find(part);
        if (at != std::string::npos)
            return key.substr(0, at);
    }
    return key;
}

std::vector<std::string> readDumpFile(const std::string &path)
{
    // A file that cannot be opened gives an empty list, the same as one with comments only.
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

void writeDumpFile(const std::string &path, const std::vector<std::string> &lines, const std::string &comment)
{
    std::ofstream out(path);
    if (!comment.empty())
        out << "# " << comment << "\n";
    for (const std::string &line : lines)
        out << line << "\n";
    // A stream that failed stays failed, so this one test covers the opening and the writes before
    // it.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

::testing::AssertionResult sameLines(const std::vector<std::string> &expected, const std::vector<std::string> &actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();

    // The lines both share at either end, then the longest common run of the rest, so that one
    // missing or extra line is reported as that and not as every line after it.
    size_t head = 0;
    while (head < expected.size() && head < actual.size() && expected[head] == actual[head])
        ++head;
    // The tail may only use lines the head has not taken. With one line A expected and two lines A
    // found, the head takes the first pair and the tail stays 0, which leaves one line as
    // unexpected.
    size_t tail = 0;
    while (tail < expected.size() - head && tail < actual.size() - head &&
           expected[expected.size() - 1 - tail] == actual[actual.size() - 1 - tail])
        ++tail;
    const size_t n = expected.size() - head - tail;
    const size_t m = actual.size() - head - tail;
    // common[i][j] is the most lines, in order but not necessarily adjacent, that the middle parts
    // from i and from j on have in common. The extra row and column stay 0 for an exhausted side,
    // and the filling runs from the end because each cell needs the ones after it.
    std::vector<std::vector<unsigned>> common(n + 1, std::vector<unsigned>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] = expected[head + i] == actual[head + j] ? common[i + 1][j + 1] + 1
                                                                  : std::max(common[i + 1][j], common[i][j + 1]);

    std::ostringstream msg;
    msg << expected.size() << " lines expected, " << actual.size() << " found";
    int shown = 0, more = 0;
    auto report = [&](const char *what, size_t line, const std::string &text) {
        if (shown++ < 20)
            msg << "\n  " << what << " line " << line + 1 << ": " << text;
        else
            ++more;
    };
    // Walks both middle parts along the table: equal lines are passed over, otherwise the side is
    // skipped whose rest keeps the longer match, on a tie the expected one. With A B C expected
    // and B D found, common[1][0] is 1 and common[0][1] is 0, so A is missing; B matches; then C
    // and D tie at 0 and come out as missing and unexpected.
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[head + i] == actual[head + j]) {
            ++i;
            ++j;
        } else if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1])) {
            report("missing  expected", head + i, expected[head + i]);
            ++i;
        } else {
            report("unexpected actual", head + j, actual[head + j]);
            ++j;
        }
    }
    if (more)
        msg << "\n  and " << more << " more";
    return ::testing::AssertionFailure() << msg.str();
}

} // namespace orvane::testsupport
