#pragma once

#include <string>
#include <utility>
#include <vector>

#include "document/ro100/frmDocument.h"
#include "DocumentHooks.h"

namespace orvane::document::testing {

// Records what an edit does to an RO100-family document, in order: each slider value that
// changes ("HScroll1(80)=-20832"), each text of the given value boxes that changes
// ("Tab1P(58)=50"), and each run of the change marking with the FileChange text it finds
// ("mark Yes").
class EditLog {
public:
    explicit EditLog(ro100::frmDocument &doc, const std::vector<int> &watchedTexts = {}) : m_doc(doc)
    {
        documenttest::setMarkRO100Hook([this] { entries.push_back("mark " + m_doc.FileChange.Text()); });
        doc.HScroll1.forEach([this](int, forms::ScrollBar &bar) {
            m_observers.push_back({&bar, bar.addObserver([this](forms::Control &c, forms::Prop p) {
                                       if (p == forms::Prop::Value)
                                           entries.push_back(c.displayName() + "=" +
                                                             std::to_string(static_cast<forms::ScrollBar &>(c).Value()));
                                   })});
        });
        for (int i : watchedTexts) {
            forms::TextBox &box = doc.Tab1P(i);
            m_observers.push_back({&box, box.addObserver([this](forms::Control &c, forms::Prop p) {
                                       if (p == forms::Prop::Text)
                                           entries.push_back(c.displayName() + "=" +
                                                             static_cast<forms::TextBox &>(c).Text());
                                   })});
        }
    }
    ~EditLog()
    {
        documenttest::setMarkRO100Hook({});
        for (auto &[control, id] : m_observers)
            control->removeObserver(id);
    }
    EditLog(const EditLog &) = delete;
    EditLog &operator=(const EditLog &) = delete;

    // How often the change marking ran.
    int marks() const
    {
        int n = 0;
        for (const std::string &e : entries)
            n += e.starts_with("mark") ? 1 : 0;
        return n;
    }

    std::vector<std::string> entries;

private:
    ro100::frmDocument &m_doc;
    std::vector<std::pair<forms::Control *, int>> m_observers;
};

} // namespace orvane::document::testing
