#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "document/common/SetupDocument.h"
#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace orvane::wizards {

// The language of a wizard's own texts; the summary lines take the document's language.
enum class Language { English, German };

// The text of the language.
inline const char *text(Language language, const char *english, const char *german)
{
    return language == Language::German ? german : english;
}

// The active set-up document, fetched afresh by every handler; raises 91 when the active child
// window is none.
document::SetupDocument &activeDocument();

// The titan rules apply to a document of the DA300 kind, whatever its model text.
bool titanRules(const document::SetupDocument &doc);

// A control of the document by name (and index for an array element); raises 340 when the
// document has none of that name and kind.
template <class T> T &documentControl(const document::SetupDocument &doc, const std::string &name, int index = -1)
{
    auto *control = dynamic_cast<T *>(doc.findControl(name, index));
    if (!control)
        forms::raise(forms::err::ControlArrayElementMissing);
    return *control;
}

// One line of a summary: the row's parameter code and description, then the value text.
std::string summaryLine(const document::SetupDocument &doc, int row, const std::string &value);

// Puts controls on a page of a wizard; its labels let the page show through.
void placeOn(forms::Frame &page, std::initializer_list<forms::Control *> controls);

// What the wizard windows share: the pages stacked as frames, the row of buttons under them
// (back and next as triangles, Finish, Cancel), the illustration at the right, the unseen page
// number and the summary list on the last page. Each window has its own pages and handlers.
class WizardWindow : public forms::Form {
public:
    Language language() const { return m_language; }

    forms::ControlArray<forms::Frame> Question{this, "Question"};
    // The summary on the last page: one line per parameter to be set.
    forms::ListBox ParaList{this, "ParaList"};
    forms::ControlArray<forms::CommandButton> PageButton{this, "PageButton"};
    forms::CommandButton FinishBut{this, "FinishBut"};
    forms::CommandButton CancelBut{this, "CancelBut"};
    forms::PictureBox Picture1{this, "Picture1"};
    // Unseen: the number of the page shown.
    forms::TextBox PageText{this, "PageText"};

    virtual void PageButton_Click(int Index) = 0;
    virtual void FinishBut_Click() = 0;
    // Takes the window off the screen and unloads it; nothing is written.
    void CancelBut_Click();

    // The page on top.
    int shownPage() const;

protected:
    WizardWindow(std::string name, Language language, const char *caption, int pages, const char *picture);

    // The text of the wizard's language.
    const char *t(const char *english, const char *german) const { return text(m_language, english, german); }

    // Lays out the last page: its heading, the heading of the list, the list and the hint.
    void placeSummaryPage(forms::Label &heading, const char *english, const char *german, forms::Label &listHeading,
                          forms::Label &hint);

    // The end of Finish: the window goes off the screen, the completion box titled with title is
    // shown, then the window unloads.
    void complete(const std::string &title);

    void Form_Unload(int &Cancel) override;

private:
    Language m_language;
};

// The writes Finish makes into a document, in order. Each is an ordinary edit of the document's
// control. check() raises the error the first write that cannot be made would raise (a missing
// control, an item the list lacks, a slider value outside its range) before anything is
// written, so a group is written whole or not at all.
class DocumentWrites {
public:
    // Sets option button name(index).
    void option(const std::string &name, int index);
    // Selects item `item` of a choice list.
    void listItem(const std::string &name, int item);
    // Selects the item of a choice list that has this text.
    void listText(const std::string &name, const std::string &text);
    // Sets the value of slider name(index).
    void slider(const std::string &name, int index, int value);

    void check(const document::SetupDocument &doc) const;
    void apply(document::SetupDocument &doc) const;

private:
    enum class Kind { Option, ListItem, ListText, Slider };
    struct Write {
        Kind kind;
        std::string name;
        int index;
        int value;
        std::string text;
    };
    std::vector<Write> m_writes;
};

// Checks the writes, then makes them; a write that cannot be made leaves the document untouched
// and is reported in a critical box with this title. Returns whether the writes were made.
bool writeWhole(const DocumentWrites &writes, Language language, const std::string &title);

} // namespace orvane::wizards
