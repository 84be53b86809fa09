#pragma once

#include <functional>
#include <optional>
#include <utility>

#include <QLineEdit>
#include <QString>

namespace orvane::ui {

// A single line that takes from the user only what its control keeps (`keep` gives that of a
// whole text): line breaks, tabs and other control characters become spaces, and a box of one-byte
// characters leaves out what Windows-1252 lacks. A typed key that brings anything else is refused
// as it is; a paste or drop goes in as the control keeps it, as one step that Undo takes back to
// the text before it. The text the view shows from the model (while the line's signals are
// blocked) passes as it is, so a text read from a file shows its bytes until the user edits it:
// the first edit, a typed key included, turns what the control does not keep into what it keeps
// (a tab read from a file becomes a space, as a pasted one does).
class OneLineEdit : public QLineEdit {
public:
    using Keep = std::function<QString(const QString &)>;

    OneLineEdit(QWidget *parent, Keep keep);

    // Whether the user can type into the line: a read-only line only shows what the program sets,
    // which needs no check.
    void takeTyping(bool on);

protected:
    bool event(QEvent *event) override;

private:
    class Input;
    // What the line keeps of a change the validator refused during an event.
    struct Pending {
        QString kept;
        int cursor = 0;
        // The change itself brought something the control does not keep (not only text that was
        // there before it): a typed key that does is refused.
        bool brought = false;
    };

    Input *m_input;
    Keep m_keep;
    int m_depth = 0;
    QString m_before;
    std::optional<Pending> m_pending;
};

} // namespace orvane::ui
