#pragma once

#include <string>
#include <vector>

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace orvane::shell {

enum class Language;

// A folder list; the program reads only its folder.
class FolderList : public forms::Control {
public:
    FolderList(forms::Form *form, std::string name, int index = -1);
    const std::string &Path() const { return m_path; }
    void setPath(const std::string &path) { m_path = path; }

private:
    std::string m_path;
};

// The options dialog, which is also the settings store: while the program runs its five groups
// of option buttons hold the settings. It stays loaded, invisible, from start-up until the main
// window closes; View, Options shows it modally.
class frmOptions : public forms::Form {
public:
    frmOptions();

    forms::Frame Frame1{this, "Frame1"};
    forms::ControlArray<forms::OptionButton> ComPort{this, "ComPort"};
    forms::Frame Frame3{this, "Frame3"};
    forms::ControlArray<forms::OptionButton> Language{this, "Language"};
    forms::Frame Frame4{this, "Frame4"};
    forms::ControlArray<forms::OptionButton> Compar{this, "Compar"};
    forms::CommandButton OKButton{this, "OKButton"};
    forms::CommandButton CancelButton{this, "CancelButton"};
    forms::Frame Frame2{this, "Frame2"};
    forms::ControlArray<forms::OptionButton> Defaults{this, "Defaults"};
    forms::Frame Frame5{this, "Frame5"};
    forms::ControlArray<forms::OptionButton> AdvFeature{this, "AdvFeature"};
    // The folder that was current when the store was created.
    FolderList Dir1{this, "Dir1"};

    // The language the store has selected: German when Language(1) is, else English.
    shell::Language selectedLanguage() const;

    // Sets the dialog's caption and the captions of its frames, buttons and options for View,
    // Options in the given language.
    void ApplyCaptions(shell::Language language);

    // Applies the store to the running program and writes the settings file.
    void ApplyOptions();

    void OKButton_Click();
    void CancelButton_Click();

protected:
    void Form_Load() override;

private:
    // The selection of every button of the five groups, taken whenever the dialog is shown.
    std::vector<bool> selections() const;
    void restoreSelections(const std::vector<bool> &values);
    template <class Fn>
    void forEachButton(Fn fn) const;

    std::vector<bool> m_shownSelections;
};

// One of the first five lines of Orvane.ini: the group it holds and the text written for each
// button of that group, by index.
struct SettingsLine {
    forms::ControlArray<forms::OptionButton> frmOptions::*group;
    std::vector<std::string> texts;
};
const std::vector<SettingsLine> &SettingsLines();

} // namespace orvane::shell
