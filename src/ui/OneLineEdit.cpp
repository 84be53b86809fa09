#include "ui/OneLineEdit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QValidator>

namespace orvane::ui {

namespace {

// The lengths of the beginning and of the end that two texts share (the end not reaching into
// the beginning).
std::pair<qsizetype, qsizetype> sharedEnds(const QString &a, const QString &b)
{
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    qsizetype tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    return {head, tail};
}

} // namespace

// The line checks what goes in through a validator, which Qt asks after each change. A validator
// that rewrites the text makes Qt set the whole text anew, which forgets the undo history: so
// during the line's own events the validator refuses a change it would rewrite (Qt takes it back,
// history kept) and the line puts in the kept text after the event, through its undoable insert.
class OneLineEdit::Input : public QValidator {
public:
    explicit Input(OneLineEdit &line) : QValidator(&line), m_line(line) {}

    State validate(QString &input, int &pos) const override
    {
        if (m_line.signalsBlocked() || !m_line.m_keep)
            return Acceptable;
        QString kept = m_line.m_keep(input);
        if (kept == input)
            return Acceptable;
        const int keptPos = static_cast<int>(m_line.m_keep(input.left(pos)).size());
        if (m_line.m_depth > 0 && input != m_line.m_before) {
            const auto [head, tail] = sharedEnds(m_line.m_before, input);
            const QString brought = input.mid(head, input.size() - head - tail);
            m_line.m_pending.emplace(Pending{std::move(kept), keptPos, m_line.m_keep(brought) != brought});
            return Invalid;
        }
        input = std::move(kept);
        pos = keptPos;
        return Acceptable;
    }

private:
    OneLineEdit &m_line;
};

OneLineEdit::OneLineEdit(QWidget *parent, Keep keep)
    : QLineEdit(parent), m_input(new Input(*this)), m_keep(std::move(keep))
{
    takeTyping(true);
}

void OneLineEdit::takeTyping(bool on) { setValidator(on ? m_input : nullptr); }

bool OneLineEdit::event(QEvent *event)
{
    // Events sent while one of the line's events runs belong to that one.
    const bool outermost = validator() && m_depth == 0;
    if (outermost) {
        m_before = text();
        m_pending.reset();
    }
    ++m_depth;
    const bool done = QLineEdit::event(event);
    --m_depth;
    if (!outermost)
        return done;
    const bool typed =
        event->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste);
    if (m_pending && !(typed && m_pending->brought) && m_pending->kept != text()) {
        const Pending pending = *std::exchange(m_pending, std::nullopt);
        // Qt has taken the change back: put in what differs from the kept text, in place of what
        // differs from it now.
        const QString now = text();
        const auto [head, tail] = sharedEnds(now, pending.kept);
        if (now.size() - head - tail > 0)
            setSelection(static_cast<int>(head), static_cast<int>(now.size() - head - tail));
        else
            setCursorPosition(static_cast<int>(head));
        insert(pending.kept.mid(head, pending.kept.size() - head - tail));
        // Moving the cursor closes the undo step, as Qt's own paste does after its insert: typing
        // that follows is a step of its own.
        setCursorPosition(0);
        setCursorPosition(pending.cursor);
    }
    m_pending.reset();
    return done;
}

} // namespace orvane::ui
