/*
 * Ties the model controls of a form to Qt widgets. makeBinding picks a binding by control kind.
 * Model changes then arrive through follow, which applies the common properties and calls the
 * binding's update; user input goes the other way, from a Qt signal or event filter through
 * userAction into the model's user methods. Widget signals are blocked while follow writes, so a
 * model change does not come back as user input. A handler may remove its own control, so
 * control() is checked again after an action. Font choice, caption fitting and the pausing of
 * timers serve these bindings.
 */
#include "ui/ControlViews.h"

#include <QKeyEvent>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Services.h"
#include "forms/basic.h"
#include "ui/Colors.h"
#include "ui/CustomWidgets.h"
#include "ui/FormView.h"
#include "ui/GaugeView.h"
#include "ui/MenuBinder.h"
#include "ui/OneLineEdit.h"
#include "ui/Pictures.h"

namespace orvane::ui {

using namespace orvane::forms;

namespace {

QString qs(const std::string &s) { return QString::fromStdString(s); }

// A widget that draws itself with a function: picture boxes, images, shapes and lines.
class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(QWidget *parent) : QWidget(parent) {}
    // Set by the binding after construction; until then the widget paints nothing.
    std::function<void(QPainter &, const QRect &)> painter;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!painter)
            return;
        QPainter p(this);
        painter(p, rect());
    }
};

// Forwards mouse clicks and double clicks on a widget that has no click signal of its own.
class ClickFilter : public QObject {
public:
    // The filter is a child of its target, so the callers need not keep the pointer.
    // ControlBinding::release looks for it among the widget's children and deletes it there.
    ClickFilter(QWidget *target, std::function<void()> click, std::function<void()> dblClick)
        : QObject(target), m_click(std::move(click)), m_dblClick(std::move(dblClick))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::MouseButtonPress) {
            auto *me = static_cast<QMouseEvent *>(event);
            // Remembers whether the latest press was a left one; a release counts as a click only
            // after such a press.
            m_pressed = me->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(event);
            // Letting go outside the widget cancels the click, as it does on a real button.
            bool inside = w->rect().contains(me->position().toPoint());
            if (m_pressed && me->button() == Qt::LeftButton && inside && m_click)
                m_click();
            m_pressed = false;
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // Qt sends press, release, double click, release. Clearing the flag keeps the last
            // release from counting as a second click, so a double click gives one click and one
            // double click.
            m_pressed = false;
            if (m_dblClick)
                m_dblClick();
        }
        // The event is only watched: the widget and later filters still get it.
        return false;
    }

private:
    std::function<void()> m_click;
    std::function<void()> m_dblClick;
    bool m_pressed = false;
};

// Rings a widget that has the focus in the highlight colour, where the style shows no focus of its
// own (sliders, panel keys drawn as pictures).
void drawFocusRing(QPainter &p, const QWidget &w)
{
    if (!w.hasFocus())
        return;
    p.setPen(QPen(w.palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    // The pen is 2 pixels wide and centred on the rectangle, so moving in by 1 keeps the whole
    // ring inside the widget.
    p.drawRect(QRectF(w.rect()).adjusted(1, 1, -1, -1));
}

// A slider that shows when it has the focus.
class FocusScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QScrollBar::paintEvent(event);
        QPainter p(this);
        drawFocusRing(p, *this);
    }
};

// Option buttons and check boxes take a click anywhere in their rectangle, not only on the
// indicator and the text.
template <class Button>
class WholeAreaButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

void setRole(QWidget *w, QPalette::ColorRole role, forms::Color c)
{
    setPaletteRole(w, role, toQColor(c, QApplication::palette()));
}

// The model's numbers are 1 for right and 2 for centre; any other value, 0 included, means left.
Qt::Alignment horizontal(int alignment)
{
    switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

} // namespace

// Tells whether a caption can be drawn in the box without being cut. On a single line only the
// width is tested; with wrapping the text is laid out at the box's width and its height counts as
// well.
bool captionFits(const QFont &font, const QString &text, const QSize &box, bool wrap)
{
    QFontMetrics metrics(font);
    if (!wrap)
        return metrics.horizontalAdvance(text) <= box.width();
    // The height is practically unlimited, so the text wraps by width alone and the result shows
    // how much height it needs. A single word wider than the box cannot be broken and makes the
    // needed width exceed the box.
    const QRect bounds(0, 0, box.width(), QWIDGETSIZE_MAX);
    QRect need = metrics.boundingRect(bounds, Qt::TextWordWrap, text);
    // A box lower than one line still shows one line.
    const int oneLine = metrics.boundingRect(bounds, Qt::TextWordWrap, QStringLiteral("X")).height();
    return need.width() <= box.width() && need.height() <= std::max(box.height(), oneLine);
}

// Returns the font unchanged when the caption fits, or when there is nothing to measure: no text,
// or a box that has no size yet.
QFont captionFont(const QFont &font, const QString &text, const QSize &box, bool wrap)
{
    if (text.isEmpty() || box.isEmpty() || captionFits(font, text, box, wrap))
        return font;
    // Narrower, down to half the width; never smaller.
    QFont f = font;
    // Tries 95, 90 and so on down to 50 percent and takes the first width that fits, so a caption
    // is narrowed no more than it needs. If even 50 is too wide, that font is returned and the
    // caption stays cut.
    for (int stretch = 95; stretch >= 50; stretch -= 5) {
        f.setStretch(stretch);
        if (captionFits(f, text, box, wrap))
            return f;
    }
    return f;
}

// Gives the part of a button that its caption can use, by asking the style, since indicator sizes
// and button margins differ from one style to another.
QSize captionRoom(const Control &control, const QSize &size, const QStyle &style)
{
    QStyleOptionButton button;
    button.rect = QRect(QPoint(0, 0), size);
    switch (control.kind()) {
    case ControlKind::OptionButton:
        // An option button of style 1 is shown as a push button by OptionBinding, so it is
        // measured like one.
        if (static_cast<const OptionButton &>(control).Style() == 1)
            return style.subElementRect(QStyle::SE_PushButtonContents, &button).size();
        // The indicator and the gap beside it come off the width: with 13 and 5 pixels, a button
        // 100 wide leaves 82 for the text.
        return size - QSize(style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing),
                            0);
    case ControlKind::CheckBox:
        return size - QSize(style.pixelMetric(QStyle::PM_IndicatorWidth) +
                                style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing),
                            0);
    case ControlKind::CommandButton: return style.subElementRect(QStyle::SE_PushButtonContents, &button).size();
    default: return size;
    }
}

void CaptionFitter::fit(QWidget *widget, const QString &text, const QSize &room, bool wrap)
{
    // While a narrowed font is on the widget, widget->font() is not the true one, so the
    // remembered font is kept. Starting each fit from it lets a shorter caption return to full
    // width instead of being narrowed step by step.
    if (!m_fitted)
        m_font = widget->font();
    const QFont fitted = captionFont(m_font, text, room, wrap);
    m_fitted = fitted != m_font;
    // Setting an equal font again would only cause needless change events and layout work.
    if (widget->font() != fitted)
        widget->setFont(fitted);
}

// Takes the widget's present font as the new starting point. It relies on follow, which runs
// applyFont before update, so the narrowed font has already been replaced by the model's when this
// is called.
void CaptionFitter::fontChanged(QWidget *widget)
{
    m_fitted = false;
    m_font = widget->font();
}

namespace {

// ---------------------------------------------------------------- scroll bar

class ScrollBarBinding : public ControlBinding {
public:
    // The bar is used as a display and a source of actions; the value itself belongs to the model.
    // That is why the actions, the release and the keys are each passed on instead of listening to
    // the bar's changed value.
    ScrollBarBinding(ScrollBar &c, FormView &v, QWidget *parent) : ControlBinding(c, v), m_bar(new FocusScrollBar(parent))
    {
        setWidget(m_bar);
        m_bar->setTracking(true);
        m_bar->setPageStep(0); // a classic thumb: the page step only moves the value
        // A slider takes keyboard focus (Tab and click); its keys are the model's, not Qt's.
        m_bar->setFocusPolicy(Qt::StrongFocus);
        m_bar->installEventFilter(this);
        listen(m_bar, &QAbstractSlider::actionTriggered, [this](int action) { onAction(action); });
        listen(m_bar, &QAbstractSlider::sliderReleased, [this] { onReleased(); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_bar && event->type() == QEvent::KeyPress && control()) {
            if (auto target = keyTarget(static_cast<QKeyEvent &>(*event))) {
                // Following afterwards sets the thumb to what the model holds, whether or not it
                // took the value asked for. Returning true keeps Qt from handling the key a second
                // time.
                userActionThenFollow(Prop::Value, [this, v = *target] { bar().userScroll(v); });
                return true;
            }
        }
        return ControlBinding::eventFilter(watched, event);
    }

protected:
    ScrollBar &bar() const { return static_cast<ScrollBar &>(*control()); }
    // Qt needs minimum <= maximum: a reversed range is drawn mirrored, so that Min stays at the
    // left (top) end and Max at the right (bottom) end.
    int toQt(int v) const { return bar().Min() <= bar().Max() ? v : bar().Min() + bar().Max() - v; }
    // Mirroring undoes itself, so the same formula serves both ways. With Min 100 and Max 0, model
    // value 30 is drawn at 70, and 70 turns back into 30.
    int fromQt(int q) const { return toQt(q); }

    void update(Prop p) override
    {
        switch (p) {
        case Prop::Geometry:
            // The direction is derived from the shape: taller than wide is upright, and a square
            // counts as level.
            m_bar->setOrientation(control()->Width() < control()->Height() ? Qt::Vertical : Qt::Horizontal);
            break;
        case Prop::Range:
            // The range has to come before the value, because Qt would clamp a new value to the
            // old range.
            m_bar->setRange(bar().low(), bar().high());
            m_bar->setSingleStep(std::max<int>(1, bar().SmallChange()));
            m_bar->setValue(toQt(bar().Value()));
            break;
        case Prop::Value:
            m_bar->setValue(toQt(bar().Value()));
            break;
        default:
            break;
        }
    }
    void applyColors() override {}

private:
    // Runs while Qt is still handling the action: the slider position has moved but the value has
    // not. Each action becomes a model call, and the thumb is then corrected before Qt goes on.
    void onAction(int action)
    {
        if (!control())
            return;
        switch (action) {
        // The argument gives direction and size: 1 and -1 are small steps, 2 and -2 large ones.
        // The model works out the new value from its own step sizes.
        case QAbstractSlider::SliderSingleStepAdd: userAction([this] { bar().userStep(1); }); break;
        case QAbstractSlider::SliderSingleStepSub: userAction([this] { bar().userStep(-1); }); break;
        case QAbstractSlider::SliderPageStepAdd: userAction([this] { bar().userStep(2); }); break;
        case QAbstractSlider::SliderPageStepSub: userAction([this] { bar().userStep(-2); }); break;
        case QAbstractSlider::SliderToMinimum:
            userAction([this] { bar().userScroll(fromQt(m_bar->minimum())); });
            break;
        case QAbstractSlider::SliderToMaximum:
            userAction([this] { bar().userScroll(fromQt(m_bar->maximum())); });
            break;
        case QAbstractSlider::SliderMove:
            if (m_bar->isSliderDown())
                return; // dragging reports nothing; the release does
            // A move without the thumb held down, such as a turn of the wheel, is passed on at
            // once.
            userAction([this] { bar().userScroll(fromQt(m_bar->sliderPosition())); });
            break;
        default:
            return;
        }
        // Qt moves the thumb to the slider position once this signal returns: make that the
        // value the model holds now.
        if (control()) {
            // The handler may have removed the control, hence the check above. The blocker keeps
            // the correction from being reported as one more move.
            QSignalBlocker block(m_bar);
            m_bar->setSliderPosition(toQt(bar().Value()));
        }
    }

    // The value a key moves the slider to: Left and Down lower it and Right and Up raise it by the
    // small step, Page Down and Page Up by the large step, Home and End go to Min and Max. None
    // for other keys.
    std::optional<int> keyTarget(const QKeyEvent &event) const
    {
        // The result is not limited to the range here: at value 95 with a large step of 10, Page
        // Up asks userScroll for 105.
        const int value = bar().Value();
        const int small = bar().SmallChange();
        const int large = bar().LargeChange();
        switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_Down: return value - small;
        case Qt::Key_Right:
        case Qt::Key_Up: return value + small;
        case Qt::Key_PageDown: return value - large;
        case Qt::Key_PageUp: return value + large;
        case Qt::Key_Home: return bar().Min();
        case Qt::Key_End: return bar().Max();
        default: return std::nullopt;
        }
    }

    void onReleased()
    {
        if (!control())
            return;
        // Reports a drag once, at its end, since onAction skips the moves in between. The position
        // is read first because the action itself may move the bar.
        int position = m_bar->sliderPosition();
        userActionThenFollow(Prop::Value, [this, position] { bar().userScroll(fromQt(position)); });
    }

    QScrollBar *m_bar;
};

// ---------------------------------------------------------------- text box

class TextBoxBinding : public ControlBinding {
public:
    TextBoxBinding(TextBox &c, FormView &v, QWidget *parent) : ControlBinding(c, v)
    {
        // The kind of widget is settled here once, so a later change of MultiLine would not swap
        // it. The rest of the class tells the two cases apart by which pointer is set.
        if (c.MultiLine()) {
            m_plain = new QPlainTextEdit(parent);
            setWidget(m_plain);
            // textChanged also fires for text set by code, but follow blocks the widget's signals
            // while it writes, so what arrives here is the user's editing.
            listen(m_plain, &QPlainTextEdit::textChanged, [this] {
                QString text = m_plain->toPlainText();
                // The model's line ends are CR LF while Qt uses a bare LF. The update for
                // Prop::Text turns them back.
                text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
                userActionThenFollow(Prop::Text, [this, text] { box().userEdit(text.toStdString()); });
            });
        } else {
            // The model sees text before it goes into the line and returns what may be entered.
            // Once the control is gone the text passes unchanged.
            m_line = new OneLineEdit(parent, [this](const QString &text) {
                return control() ? qs(box().typedText(text.toStdString())) : text;
            });
            setWidget(m_line);
            listen(m_line, &QLineEdit::textEdited, [this](const QString &text) {
                userActionThenFollow(Prop::Text, [this, text] { box().userEdit(text.toStdString()); });
            });
        }
    }

protected:
    TextBox &box() const { return static_cast<TextBox &>(*control()); }

    void update(Prop p) override
    {
        switch (p) {
        case Prop::Text:
            if (m_line) {
                QString text = qs(box().Text());
                // Each keystroke is followed by a Prop::Text update. Without this comparison the
                // line would be set again every time and the cursor would jump to the start while
                // typing.
                if (m_line->text() != text) {
                    m_line->setText(text);
                    // A text set by code shows its beginning, however long it is.
                    m_line->setCursorPosition(0);
                }
            } else {
                QString text = qs(box().Text());
                // The pairs must be replaced before the lone CRs; the other way round, each CR LF
                // would turn into two line breaks.
                text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
                // Setting equal text would still drop the undo history and move the cursor.
                if (m_plain->toPlainText() != text)
                    m_plain->setPlainText(text);
            }
            break;
        case Prop::Locked:
            if (m_line) {
                // A locked line only shows a value: it takes no typing and shows no cursor. A click
                // gives it the keyboard (to select and copy what it shows, and so that Tab goes on
                // from its place in the window's order), Tab passes it by.
                m_line->setReadOnly(box().Locked());
                m_line->takeTyping(!box().Locked());
                m_line->setFocusPolicy(box().Locked() ? Qt::ClickFocus : Qt::StrongFocus);
            } else {
                m_plain->setReadOnly(box().Locked());
            }
            break;
        case Prop::Other:
            if (m_line) {
                m_line->setAlignment(horizontal(box().Alignment()) | Qt::AlignVCenter);
                // A new limit sets the text again, which moves the cursor: it stays where it was.
                const int cursor = m_line->cursorPosition();
                // A MaxLength of 0 stands for no limit and is given to Qt as 32767, the line
                // edit's own default.
                m_line->setMaxLength(box().MaxLength() > 0 ? box().MaxLength() : 32767);
                m_line->setCursorPosition(cursor);
            }
            break;
        default:
            break;
        }
    }
    void applyColors() override
    {
        // An edit field paints its background with Base and its writing with Text, so the Window
        // roles used by default would not colour it.
        setRole(widget(), QPalette::Base, control()->BackColor());
        setRole(widget(), QPalette::Text, control()->ForeColor());
    }

private:
    // One of the two is set by the constructor and the other stays null for good.
    OneLineEdit *m_line = nullptr;
    QPlainTextEdit *m_plain = nullptr;
};

// ---------------------------------------------------------------- label

class LabelBinding : public ControlBinding {
public:
    LabelBinding(Label &c, FormView &v, QWidget *parent) : ControlBinding(c, v), m_label(new QLabel(parent))
    {
        setWidget(m_label);
        // Keeps Qt from treating a caption that holds angle brackets as rich text.
        m_label->setTextFormat(Qt::PlainText);
        new ClickFilter(
            m_label, [this] { userAction([this] { label().userClick(); }); },
            [this] { userAction([this] { label().userDblClick(); }); });
    }

protected:
    Label &label() const { return static_cast<Label &>(*control()); }
    void update(Prop p) override
    {
        switch (p) {
        case Prop::Caption:
            // labelText takes out the access-key ampersands, which a plain QLabel would show as
            // they stand.
            m_label->setText(labelText(label().Caption()));
            fitCaption();
            break;
        case Prop::Other: {
            Qt::Alignment alignment = horizontal(label().Alignment()) | Qt::AlignTop;
            // Prop::Other stands for several properties at once, so each is compared first and
            // only a real change touches the label.
            if (m_label->alignment() != alignment)
                m_label->setAlignment(alignment);
            if (!m_label->wordWrap())
                m_label->setWordWrap(true); // a label breaks its caption at its width
            int frame = label().BorderStyle() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame;
            if (m_label->frameStyle() != frame)
                m_label->setFrameStyle(frame);
            fitCaption();
            break;
        }
        case Prop::Font:
            // The new font must become the fitter's starting point before the caption is fitted,
            // or the fit would bring the old font back.
            m_fitter.fontChanged(m_label);
            fitCaption();
            break;
        // A new size can make a narrowed caption fit again or a fitting one too wide.
        case Prop::Geometry: fitCaption(); break;
        default: break;
        }
    }
    void applyColors() override
    {
        // Back style 1 paints the label's background; with any other value what lies behind shows
        // through.
        if (m_label->autoFillBackground() != (label().BackStyle() == 1))
            m_label->setAutoFillBackground(label().BackStyle() == 1);
        setRole(m_label, QPalette::Window, label().BackColor());
        setRole(m_label, QPalette::WindowText, label().ForeColor());
    }

private:
    // A caption that does not fit its box in the font in use (a word cut at the right edge, or a
    // line that the wrapping pushes below the bottom) is drawn narrower, as far as that helps.
    void fitCaption() { m_fitter.fit(m_label, m_label->text(), m_label->contentsRect().size(), true); }

    QLabel *m_label;
    CaptionFitter m_fitter;
};

// ---------------------------------------------------------------- drop-down list and list box

// A list that a wheel turn steps only once the user has given it the keyboard (clicked or tabbed
// to): resting the pointer on a list while scrolling the window changes no value. The turn goes on
// to the window as if the list were not there.
class KeyboardWheelCombo : public QComboBox {
public:
    // A combo box by default also takes the focus from the wheel, which would defeat the focus
    // test in wheelEvent. Strong focus leaves Tab and click.
    explicit KeyboardWheelCombo(QWidget *parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (hasFocus())
            QComboBox::wheelEvent(event);
        else
            event->ignore();
    }
};

class ComboBinding : public ControlBinding {
public:
    ComboBinding(ComboBox &c, FormView &v, QWidget *parent)
        : ControlBinding(c, v), m_combo(new KeyboardWheelCombo(parent))
    {
        setWidget(m_combo);
        // Whether text can be typed is settled at construction by the style; the event filter and
        // the line edit below exist for editable boxes only.
        m_combo->setEditable(c.Style() != ComboBox::DropdownList);
        if (m_combo->isEditable())
            m_combo->setLineEdit(new OneLineEdit(m_combo, [this](const QString &text) {
                return control() ? qs(combo().typedText(text.toStdString())) : text;
            }));
        // Otherwise Qt would add a typed text to the list when Enter is pressed, and the list
        // would no longer match the model's items.
        m_combo->setInsertPolicy(QComboBox::NoInsert);
        m_combo->setMaxVisibleItems(16);
        // Picking an item, even the current one, is a click.
        listen(m_combo, &QComboBox::activated, [this](int index) {
            userActionThenFollow(Prop::Selection, [this, index] { combo().userPick(index); });
        });
        // There is no line edit in a plain drop-down list, so that kind skips this whole block.
        if (QLineEdit *edit = m_combo->lineEdit()) {
            // Typing is only typing: no completion that picks an entry.
            m_combo->setCompleter(nullptr);
            listen(edit, &QLineEdit::textEdited, [this](const QString &text) {
                userAction([this, text] { combo().userEdit(text.toStdString()); });
            });
            // The combo box takes the keys and hands them to its line edit directly, past any
            // filter on the line edit: the keys are watched on the combo box.
            m_combo->installEventFilter(this);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && control() && watched == m_combo) {
            auto &keyEvent = static_cast<QKeyEvent &>(*event);
            // Keys without a character, such as the arrows, give 0 and go on to Qt without a
            // KeyPress.
            int key = keyAsciiOf(keyEvent);
            // The model's handler is asked only when one is set, and a result of 0 means that it
            // has used up the key.
            if (key != 0 && combo().KeyPress && combo().userKeyPress(key) == 0)
                return true; // the handler swallowed the key
            // The control is checked once more because the KeyPress handler may have removed it.
            if (key == 13 && control()) {
                // Enter picks nothing by itself (the box would select an entry holding the text):
                // past KeyPress it goes to the window, for its default button.
                if (QWidget *parent = m_combo->parentWidget()) {
                    // The parent gets a copy, delivered at once by sendEvent, so an event on the
                    // stack is enough.
                    QKeyEvent forwarded(keyEvent.type(), keyEvent.key(), keyEvent.modifiers(), keyEvent.text());
                    QCoreApplication::sendEvent(parent, &forwarded);
                }
                return true;
            }
        }
        return ControlBinding::eventFilter(watched, event);
    }

protected:
    ComboBox &combo() const { return static_cast<ComboBox &>(*control()); }
    void update(Prop p) override
    {
        switch (p) {
        case Prop::Items: {
            QStringList items;
            for (const auto &item : combo().items())
                items << qs(item);
            // Clearing loses both the current entry and the text, so this case falls through to
            // set them again from the model.
            m_combo->clear();
            m_combo->addItems(items);
            [[fallthrough]];
        }
        case Prop::Selection:
        case Prop::Text: {
            // While the user types, the text stays as typed and the cursor where it is.
            QLineEdit *edit = m_combo->lineEdit();
            const int cursor = edit ? edit->cursorPosition() : 0;
            const QString text = qs(combo().Text());
            // Typing is recognised by the line already showing the model's text. For example,
            // after typing "12" the model has no entry picked (-1) while the box may still stand
            // at entry 3; the index is then left alone.
            const bool typing = edit && edit->text() == text;
            // Typing drops the pick in the model; the box keeps its entry, as Qt's own combo does
            // while one types, since a new entry would set the line anew and forget its undo.
            if (m_combo->currentIndex() != combo().ListIndex() && !(typing && combo().ListIndex() < 0))
                m_combo->setCurrentIndex(combo().ListIndex());
            // Comes after the index change, which writes the chosen entry's text, or an empty one
            // for -1, into the line. A model text that is not in the list would be lost in the
            // other order.
            if (edit && edit->text() != text)
                m_combo->setEditText(text);
            if (typing)
                edit->setCursorPosition(cursor);
            break;
        }
        default: break;
        }
    }
    void applyColors() override
    {
        setRole(widget(), QPalette::Base, control()->BackColor());
        setRole(widget(), QPalette::Text, control()->ForeColor());
        // A drop-down list is drawn as a button: its face carries the background (the change mark).
        if (!m_combo->isEditable()) {
            setRole(widget(), QPalette::Button, control()->BackColor());
            setRole(widget(), QPalette::ButtonText, control()->ForeColor());
        }
    }

private:
    QComboBox *m_combo;
};

class ListBoxBinding : public ControlBinding {
public:
    ListBoxBinding(ListBox &c, FormView &v, QWidget *parent) : ControlBinding(c, v), m_list(new QListWidget(parent))
    {
        setWidget(m_list);
        m_list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Only a selection is a pick (a click, an arrow key, typed search). Taking the focus makes
        // a row current without selecting it: that picks nothing.
        listen(m_list, &QListWidget::itemSelectionChanged, [this] {
            const QList<QListWidgetItem *> selected = m_list->selectedItems();
            // Losing the selection is not a pick, so nothing is reported.
            if (selected.isEmpty())
                return;
            const int row = m_list->row(selected.first());
            userActionThenFollow(Prop::Selection, [this, row] { list().userPick(row); });
        });
    }

protected:
    ListBox &list() const { return static_cast<ListBox &>(*control()); }
    void update(Prop p) override
    {
        switch (p) {
        case Prop::Items: {
            // Refilling drops the selection, so the case below sets it again.
            m_list->clear();
            for (const auto &item : list().items())
                m_list->addItem(qs(item));
            [[fallthrough]];
        }
        case Prop::Selection:
            m_list->setCurrentRow(list().ListIndex());
            // Makes sure that no row stays highlighted when the model has none picked.
            if (list().ListIndex() < 0)
                m_list->clearSelection();
            break;
        default: break;
        }
    }
    void applyColors() override
    {
        setRole(widget(), QPalette::Base, control()->BackColor());
        setRole(widget(), QPalette::Text, control()->ForeColor());
    }

private:
    QListWidget *m_list;
};

// ---------------------------------------------------------------- buttons

void buttonColors(QWidget *w, const Control &c, bool ownBackground)
{
    // On the default face colour the widget lets its container's look show through.
    bool fill = ownBackground && c.BackColor() != colors::ButtonFace;
    // Changes the flag only when it differs, so a repeated colour update costs no repaint.
    if (w->autoFillBackground() != fill)
        w->setAutoFillBackground(fill);
    // An option button or a check box fills with its button colour unless told otherwise; the
    // back colour (a change mark among others) is meant to fill it, not only tint its indicator.
    if (ownBackground && w->backgroundRole() != QPalette::Window)
        w->setBackgroundRole(QPalette::Window);
    // Both text roles are set because widgets differ in which they use: check boxes and option
    // buttons write with WindowText, push buttons with ButtonText.
    setRole(w, QPalette::Window, c.BackColor());
    setRole(w, QPalette::WindowText, c.ForeColor());
    setRole(w, QPalette::ButtonText, c.ForeColor());
}

// A button's caption stays on its one line within the button: when the caption, the place or
// the font changes, it is drawn narrower where it would be cut.
void fitButtonCaption(CaptionFitter &fitter, QAbstractButton *button, const Control &control,
                      const std::string &caption, Prop p)
{
    // The remembered font has to be renewed before the fit below makes use of it.
    if (p == Prop::Font)
        fitter.fontChanged(button);
    // Other properties cannot change the room or the text, so they skip the measuring. The
    // ampersand of an access key takes no room and is left out of the text that is measured.
    if (p == Prop::Caption || p == Prop::Geometry || p == Prop::Font || p == Prop::Other)
        fitter.fit(button, labelText(caption), captionRoom(control, button->size(), *button->style()), false);
}

class OptionBinding : public ControlBinding {
public:
    OptionBinding(OptionButton &c, FormView &v, QWidget *parent) : ControlBinding(c, v)
    {
        // The style is read once, at construction: 1 gives a push button that stays down, any
        // other value the round indicator.
        if (c.Style() == 1) {
            auto *push = new QPushButton(parent);
            push->setCheckable(true);
            m_button = push;
        } else {
            m_button = new WholeAreaButton<QRadioButton>(parent);
        }
        // The model keeps the group: a button never clears its siblings on its own.
        m_button->setAutoExclusive(false);
        setWidget(m_button);
        // Qt has already toggled the button when this arrives, and without its own exclusive
        // groups a click on a selected option would switch it off. Following sets the mark back to
        // the model's value.
        listen(m_button, &QAbstractButton::clicked, [this] {
            userActionThenFollow(Prop::Value, [this] { option().userClick(); });
        });
        // The arrow keys move through the group and select as they go; the model decides where.
        m_button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_button && event->type() == QEvent::KeyPress && control()) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Down || key == Qt::Key_Right) {
                // Up and Left ask for the previous option and Down and Right for the next one. The
                // key is then used up, so Qt does not move the focus as well.
                const int step = key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1;
                userAction([this, step] { option().userArrow(step); });
                return true;
            }
        }
        return ControlBinding::eventFilter(watched, event);
    }

protected:
    OptionButton &option() const { return static_cast<OptionButton &>(*control()); }
    void update(Prop p) override
    {
        if (p == Prop::Caption)
            m_button->setText(qs(option().Caption()));
        else if (p == Prop::Value)
            m_button->setChecked(option().Value());
        // Called for every property; fitButtonCaption itself leaves out those that do not matter.
        // It runs after setText so that the fit belongs to the new caption.
        fitButtonCaption(m_fitter, m_button, option(), option().Caption(), p);
    }
    void applyColors() override { buttonColors(m_button, option(), option().Style() != 1); }

private:
    QAbstractButton *m_button;
    CaptionFitter m_fitter;
};

class CheckBinding : public ControlBinding {
public:
    CheckBinding(CheckBox &c, FormView &v, QWidget *parent) : ControlBinding(c, v), m_box(new WholeAreaButton<QCheckBox>(parent))
    {
        setWidget(m_box);
        // Qt has changed the mark before the model hears of the click, so the box is set to the
        // model's value afterwards.
        listen(m_box, &QAbstractButton::clicked, [this] {
            userActionThenFollow(Prop::Value, [this] { check().userClick(); });
        });
    }

protected:
    CheckBox &check() const { return static_cast<CheckBox &>(*control()); }
    void update(Prop p) override
    {
        if (p == Prop::Caption) {
            m_box->setText(qs(check().Caption()));
        } else if (p == Prop::Value) {
            // The third state is enabled only while the model holds 2. Otherwise the user's clicks
            // would step through the grey state too.
            m_box->setTristate(check().Value() == 2);
            m_box->setCheckState(check().Value() == 1   ? Qt::Checked
                                 : check().Value() == 2 ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
        }
        fitButtonCaption(m_fitter, m_box, check(), check().Caption(), p);
    }
    void applyColors() override { buttonColors(m_box, check(), true); }

private:
    QCheckBox *m_box;
    CaptionFitter m_fitter;
};

class CommandBinding : public ControlBinding {
public:
    CommandBinding(CommandButton &c, FormView &v, QWidget *parent)
        : ControlBinding(c, v), m_button(new QPushButton(parent))
    {
        setWidget(m_button);
        // Keeps Qt from making a button the default in a dialog merely because it has the focus;
        // the model's Default property decides below.
        m_button->setAutoDefault(false);
        listen(m_button, &QAbstractButton::clicked, [this] { userAction([this] { command().userClick(); }); });
    }

protected:
    CommandButton &command() const { return static_cast<CommandButton &>(*control()); }
    void update(Prop p) override
    {
        switch (p) {
        case Prop::Caption: m_button->setText(qs(command().Caption())); break;
        case Prop::Picture:
        case Prop::Other: {
            // A picture shows only on a button of style 1 that names one. In the other cases an
            // empty icon removes an earlier picture.
            bool graphical = command().Style() == 1 && !command().Picture().empty();
            m_button->setIcon(graphical ? toolIcon(command().Picture()) : QIcon());
            m_button->setDefault(command().Default());
            break;
        }
        default: break;
        }
        fitButtonCaption(m_fitter, m_button, command(), command().Caption(), p);
    }
    void applyColors() override
    {
        if (command().BackColor() != colors::ButtonFace)
            setRole(m_button, QPalette::Button, command().BackColor());
        setRole(m_button, QPalette::ButtonText, command().ForeColor());
    }

private:
    QPushButton *m_button;
    CaptionFitter m_fitter;
};

// ---------------------------------------------------------------- containers and pictures

class FrameBinding : public ControlBinding {
public:
    FrameBinding(Frame &c, FormView &v, QWidget *parent) : ControlBinding(c, v), m_box(new QGroupBox(parent))
    {
        setWidget(m_box);
    }
    // Lets controls whose model container is this frame have its widget as their parent.
    bool isContainer() const override { return true; }

protected:
    Frame &frame() const { return static_cast<Frame &>(*control()); }
    void update(Prop p) override
    {
        if (p == Prop::Caption)
            m_box->setTitle(qs(frame().Caption()));
        else if (p == Prop::Other)
            m_box->setFlat(!frame().BorderStyle());
    }
    void applyColors() override
    {
        buttonColors(m_box, frame(), true);
        // A frame hides what lies beneath it, so that frames stacked as pages show only the one
        // on top.
        m_box->setAutoFillBackground(true);
    }

private:
    QGroupBox *m_box;
};

void drawSunkenBorder(QPainter &p, const QRect &r)
{
    // Dark at the top and left and light at the bottom and right makes the area look pressed in.
    p.setPen(QApplication::palette().color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QApplication::palette().color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

class PictureBoxBinding : public ControlBinding {
public:
    PictureBoxBinding(PictureBox &c, FormView &v, QWidget *parent)
        : ControlBinding(c, v), m_widget(new PaintedWidget(parent))
    {
        setWidget(m_widget);
        // It fills its whole rectangle: nothing behind it needs painting.
        m_widget->setAttribute(Qt::WA_OpaquePaintEvent);
        m_widget->painter = [this](QPainter &p, const QRect &r) { paint(p, r); };
        // The filter is owned by the widget. Its two functions go through userAction, which does
        // nothing once the control is gone.
        new ClickFilter(
            m_widget, [this] { userAction([this] { box().userClick(); }); },
            [this] { userAction([this] { box().userDblClick(); }); });
        m_widget->installEventFilter(this);
    }
    bool isContainer() const override { return true; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A picture box takes keys only when it is a tab stop, that is, when it serves as a key of
        // a panel. Space (32) and Enter (13) are passed to the model and used up; other keys go on
        // as usual.
        if (watched == m_widget && event->type() == QEvent::KeyPress && control() && box().TabStop()) {
            const int key = keyAsciiOf(static_cast<QKeyEvent &>(*event));
            if (key == 32 || key == 13) {
                userAction([this, key] { box().userKeyPress(key); });
                return true;
            }
        }
        return ControlBinding::eventFilter(watched, event);
    }

protected:
    PictureBox &box() const { return static_cast<PictureBox &>(*control()); }
    void update(Prop p) override
    {
        if (p == Prop::Other) {
            // A box that is a key of a panel is in the tab chain; the others never take the focus.
            const Qt::FocusPolicy policy = box().TabStop() ? Qt::StrongFocus : Qt::NoFocus;
            // A changed TabStop arrives as Prop::Other, so the focus policy is brought up to date
            // here and not fixed at construction.
            if (m_widget->focusPolicy() != policy)
                m_widget->setFocusPolicy(policy);
        }
        if (p == Prop::Picture || p == Prop::Other)
            m_widget->update();
    }
    void applyColors() override { m_widget->update(); }

private:
    void paint(QPainter &p, const QRect &r)
    {
        // A repaint can still come after the control has been let go, and nothing of the model may
        // be read then.
        if (!control())
            return;
        // The widget promises to paint all of itself, so the fill must cover the whole rectangle
        // before anything else is drawn.
        p.fillRect(r, toQColor(box().BackColor()));
        QRect inner = box().BorderStyle() ? r.adjusted(2, 2, -2, -2) : r;
        if (!box().Picture().empty())
            paintPicture(p, box().Picture(), inner);
        p.setPen(toQColor(box().ForeColor()));
        p.setFont(m_widget->font());
        // drawText places text by its baseline, so the first line starts one ascent below the top.
        // Each further line goes one font height lower.
        int y = inner.top() + p.fontMetrics().ascent();
        for (const auto &line : box().printed()) {
            p.drawText(inner.left(), y, qs(line));
            y += p.fontMetrics().height();
        }
        if (box().BorderStyle())
            drawSunkenBorder(p, r.adjusted(0, 0, -1, -1));
        // Drawn last, so that neither picture nor border covers it.
        drawFocusRing(p, *m_widget);
    }
    PaintedWidget *m_widget;
};

class ImageBinding : public ControlBinding {
public:
    ImageBinding(Image &c, FormView &v, QWidget *parent) : ControlBinding(c, v), m_widget(new PaintedWidget(parent))
    {
        setWidget(m_widget);
        // There is no background fill, unlike in a picture box: where the picture leaves gaps, the
        // parent shows through.
        m_widget->painter = [this](QPainter &p, const QRect &r) {
            if (control())
                paintPicture(p, image().Picture(), r);
        };
        // The empty function means that a double click gives no event of its own; its first press
        // and release still count as a click.
        new ClickFilter(m_widget, [this] { userAction([this] { image().userClick(); }); }, {});
    }

protected:
    Image &image() const { return static_cast<Image &>(*control()); }
    void update(Prop p) override
    {
        if (p == Prop::Picture)
            m_widget->update();
    }
    void applyColors() override {}

private:
    PaintedWidget *m_widget;
};

class ShapeBinding : public ControlBinding {
public:
    ShapeBinding(Shape &c, FormView &v, QWidget *parent) : ControlBinding(c, v), m_widget(new PaintedWidget(parent))
    {
        setWidget(m_widget);
        // Clicks go to whatever lies behind the shape, as the shape itself has no events to offer.
        m_widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_widget->painter = [this](QPainter &p, const QRect &r) { paint(p, r); };
    }

protected:
    Shape &shape() const { return static_cast<Shape &>(*control()); }
    void update(Prop p) override
    {
        if (p == Prop::Shape)
            m_widget->update();
    }
    void applyColors() override { m_widget->update(); }

private:
    void paint(QPainter &p, const QRect &r)
    {
        if (!control())
            return;
        const Shape &s = shape();
        int w = std::max(1, s.BorderWidth());
        // Smooths the edges of the curved kinds. The comparison relies on the kind numbers:
        // rectangle and square must stay below Oval.
        p.setRenderHint(QPainter::Antialiasing, s.ShapeKind() >= Shape::Oval);
        p.setPen(QPen(toQColor(s.BorderColor()), w));
        p.setBrush(s.FillStyle() == Shape::Solid ? QBrush(toQColor(s.FillColor())) : QBrush(Qt::NoBrush));
        // Moves in by half the pen so that the stroke is not cut at the edge: a pen of 3 takes 1.5
        // pixels at the left and top and 2 at the right and bottom.
        QRectF box = QRectF(r).adjusted(w / 2.0, w / 2.0, -w / 2.0 - 0.5, -w / 2.0 - 0.5);
        int kind = s.ShapeKind();
        // These kinds keep equal sides: the shorter side of the box is used and the figure is
        // centred. A drawing area of 60 by 20 gives a circle 20 across in the middle.
        if (kind == Shape::Square || kind == Shape::Circle || kind == Shape::RoundedSquare) {
            double side = std::min(box.width(), box.height());
            box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        }
        switch (kind) {
        case Shape::Oval:
        case Shape::Circle: p.drawEllipse(box); break;
        case Shape::RoundedRectangle:
        case Shape::RoundedSquare: {
            // The corners are rounded by an eighth of the shorter side, so 40 pixels give a radius
            // of 5.
            double radius = std::min(box.width(), box.height()) / 8.0;
            p.drawRoundedRect(box, radius, radius);
            break;
        }
        default: p.drawRect(box); break;
        }
    }
    PaintedWidget *m_widget;
};

class LineBinding : public ControlBinding {
public:
    LineBinding(Line &c, FormView &v, QWidget *parent) : ControlBinding(c, v), m_widget(new PaintedWidget(parent))
    {
        setWidget(m_widget);
        m_widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_widget->painter = [this](QPainter &p, const QRect &) { paint(p); };
    }

protected:
    Line &line() const { return static_cast<Line &>(*control()); }
    // The margin around the line, at least 1 pixel. pixelGeometry and paint must use the same
    // margin, or the line would be drawn out of place.
    int pad() const { return std::max(1, line().BorderWidth()); }
    // The widget covers both ends and the pen around them, also for a level or upright line.
    QRect pixelGeometry() const override
    {
        // A level line has no height and would get a widget too thin to show it. With a width of 3
        // the rectangle grows by 3 pixels to the left and top and by 4 to the right and bottom.
        QRect r = ControlBinding::pixelGeometry();
        return r.adjusted(-pad(), -pad(), pad() + 1, pad() + 1);
    }
    void update(Prop p) override
    {
        if (p == Prop::Shape)
            m_widget->update();
    }
    void applyColors() override { m_widget->update(); }

private:
    void paint(QPainter &p)
    {
        if (!control())
            return;
        const Line &l = line();
        Twips t = view().twips();
        // The corner of this widget in the container's pixels, matching pixelGeometry. The ends
        // are given in the container's twips, so each is converted and this corner subtracted to
        // get a place inside the widget.
        QPoint origin(t.toPixelsX(l.Left()) - pad(), t.toPixelsY(l.Top()) - pad());
        QPoint a(t.toPixelsX(l.X1()), t.toPixelsY(l.Y1()));
        QPoint b(t.toPixelsX(l.X2()), t.toPixelsY(l.Y2()));
        p.setPen(QPen(toQColor(l.BorderColor()), l.BorderWidth()));
        p.drawLine(a - origin, b - origin);
    }
    PaintedWidget *m_widget;
};

// ---------------------------------------------------------------- tab strip, progress bar, timer

class TabStripBinding : public ControlBinding {
public:
    TabStripBinding(TabStrip &c, FormView &v, QWidget *parent)
        : ControlBinding(c, v), m_panel(new PaintedWidget(parent)), m_bar(new QTabBar(m_panel))
    {
        // The panel is the bound widget, and the tab bar is a child that covers only its top.
        // m_panel has to stay declared before m_bar, because members are built in that order and
        // the bar takes the panel as its parent.
        setWidget(m_panel);
        m_bar->setDrawBase(false);
        m_bar->setExpanding(false);
        m_panel->painter = [this](QPainter &p, const QRect &r) {
            QStyleOptionTabWidgetFrame opt;
            opt.initFrom(m_panel);
            // The frame starts 1 pixel above the lower edge of the tabs, so that the selected tab
            // joins it without a gap.
            opt.rect = r.adjusted(0, m_bar->sizeHint().height() - 1, 0, 0);
            opt.shape = QTabBar::RoundedNorth;
            opt.tabBarSize = m_bar->size();
            m_panel->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, m_panel);
        };
        m_panel->installEventFilter(this);
        listen(m_bar, &QTabBar::currentChanged, [this](int index) {
            // Qt reports -1 when no tab is left, which is not a choice by the user.
            if (index < 0)
                return;
            // Qt counts tabs from 0 and the model from 1, so the first tab is selected as 1.
            userActionThenFollow(Prop::Selection, [this, index] { strip().userSelect(index + 1); });
        });
    }

protected:
    TabStrip &strip() const { return static_cast<TabStrip &>(*control()); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // No layout manages the bar, so it is stretched to the panel's width by hand at each
        // resize.
        if (watched == m_panel && event->type() == QEvent::Resize)
            m_bar->setGeometry(0, 0, m_panel->width(), m_bar->sizeHint().height());
        return false;
    }
    void update(Prop p) override
    {
        // follow blocks the signals of the bound widget, which is the panel. The bar needs a
        // blocker of its own, or adding and removing tabs would be taken for selections.
        QSignalBlocker block(m_bar);
        if (p == Prop::Tabs) {
            // Surplus tabs go from the end and the remaining ones are given new texts, so the bar
            // need not be rebuilt when only a caption changes.
            while (m_bar->count() > strip().TabCount())
                m_bar->removeTab(m_bar->count() - 1);
            for (int i = 1; i <= strip().TabCount(); ++i) {
                const auto &tab = strip().tab(i);
                if (i > m_bar->count())
                    m_bar->addTab(qs(tab.caption));
                else
                    m_bar->setTabText(i - 1, qs(tab.caption));
                m_bar->setTabToolTip(i - 1, qs(tab.toolTip));
            }
            m_bar->setGeometry(0, 0, m_panel->width(), m_bar->sizeHint().height());
            m_panel->update();
        }
        // Adding or removing tabs can change the current one, so the selection is set again in
        // both cases. A SelectedItem of 0 becomes -1, no tab.
        if (p == Prop::Tabs || p == Prop::Selection)
            m_bar->setCurrentIndex(strip().SelectedItem() - 1);
    }
    void applyColors() override {}

private:
    PaintedWidget *m_panel;
    QTabBar *m_bar;
};

class ProgressBinding : public ControlBinding {
public:
    // The bar has a fixed scale of its own, because the model's limits may be fractions that Qt's
    // whole numbers cannot express.
    static constexpr int Steps = 1000;
    ProgressBinding(ProgressBar &c, FormView &v, QWidget *parent)
        : ControlBinding(c, v), m_bar(new QProgressBar(parent))
    {
        setWidget(m_bar);
        m_bar->setRange(0, Steps);
        m_bar->setTextVisible(false);
    }

protected:
    ProgressBar &progress() const { return static_cast<ProgressBar &>(*control()); }
    void update(Prop p) override
    {
        if (p != Prop::Value && p != Prop::Range)
            return;
        double span = progress().Max() - progress().Min();
        // With Min 0, Max 250 and Value 50 the part is 0.2 and the bar stands at 200 of 1000. An
        // empty or reversed range shows an empty bar and avoids a division by zero.
        double part = span > 0 ? (progress().Value() - progress().Min()) / span : 0.0;
        m_bar->setValue(static_cast<int>(std::lround(part * Steps)));
    }
    void applyColors() override {}

private:
    QProgressBar *m_bar;
};

class TimerBinding : public ControlBinding {
public:
    TimerBinding(Timer &c, FormView &v) : ControlBinding(c, v), m_timer(new QTimer(this))
    {
        listen(m_timer, &QTimer::timeout, [this] {
            // A tick that falls into a pause is dropped, not made up later. The Qt timer keeps
            // running, so the ticks go on when the pause ends.
            if (!control() || modelTimersPaused())
                return;
            timer().tick();
            // The handler may have switched the timer off, in which case following stops the Qt
            // timer, or it may have removed the control.
            if (control())
                follow(Prop::Enabled);
        });
    }

protected:
    Timer &timer() const { return static_cast<Timer &>(*control()); }
    void update(Prop p) override
    {
        if (p != Prop::Enabled && p != Prop::Interval)
            return;
        if (!timer().running()) {
            m_timer->stop();
            return;
        }
        // Starting again would begin the interval anew. A repeated update with nothing changed
        // therefore leaves the running countdown alone.
        if (!m_timer->isActive() || m_timer->interval() != timer().Interval())
            m_timer->start(timer().Interval());
    }
    void applyColors() override {}

private:
    QTimer *m_timer;
};

// ---------------------------------------------------------------- status bar and toolbar

class StatusBarBinding : public ControlBinding {
public:
    StatusBarBinding(StatusBar &c, FormView &v, QWidget *parent)
        : ControlBinding(c, v), m_bar(new QStatusBar(parent)), m_clock(new QTimer(this))
    {
        setWidget(m_bar);
        // The short time format shows minutes, so looking twice a minute keeps the panel less than
        // half a minute behind.
        m_clock->setInterval(30 * 1000);
        listen(m_clock, &QTimer::timeout, [this] {
            if (control())
                update(Prop::Panels);
        });
    }

protected:
    StatusBar &status() const { return static_cast<StatusBar &>(*control()); }
    void update(Prop p) override
    {
        if (p != Prop::Panels)
            return;
        bool datePanel = false;
        // The labels are built anew only when the number of panels changes. Width, alignment and
        // stretching are read at that moment alone, while the texts are renewed at every update.
        if (static_cast<int>(m_panels.size()) != status().PanelCount()) {
            for (QLabel *label : m_panels)
                delete label;
            m_panels.clear();
            for (int i = 1; i <= status().PanelCount(); ++i) {
                const auto &panel = status().panel(i);
                auto *label = new QLabel(m_bar);
                label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                label->setMinimumWidth(view().twips().toPixelsX(panel.width));
                label->setAlignment((panel.autoSize ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
                label->setObjectName(QStringLiteral("panel%1").arg(i));
                // Panels that size themselves share the space left over; the others keep to their
                // minimum width.
                m_bar->addWidget(label, panel.autoSize ? 1 : 0);
                m_panels.push_back(label);
            }
        }
        for (int i = 1; i <= status().PanelCount(); ++i) {
            const auto &panel = status().panel(i);
            QString text = qs(panel.text);
            if (panel.style == StatusBar::DatePanel) {
                text = QLocale().toString(services().clock->now().date(), QLocale::ShortFormat);
                datePanel = true;
            } else if (panel.style == StatusBar::TimePanel) {
                text = QLocale().toString(services().clock->now().time(), QLocale::ShortFormat);
                // The flag covers time panels as well: it means that some panel depends on the
                // clock.
                datePanel = true;
            }
            // Panels are numbered from 1 and the labels from 0.
            QLabel *label = m_panels[static_cast<size_t>(i - 1)];
            if (label->text() != text) {
                label->setText(text);
                // A status text shows at once, also while a command works without the event
                // loop (a print-out).
                if (label->isVisible())
                    label->repaint();
            }
        }
        // A date or time panel keeps itself current.
        if (datePanel && !m_clock->isActive())
            m_clock->start();
        else if (!datePanel)
            m_clock->stop();
    }
    void applyColors() override {}

private:
    QStatusBar *m_bar;
    QTimer *m_clock;
    std::vector<QLabel *> m_panels;
};

class ToolbarBinding : public ControlBinding {
public:
    ToolbarBinding(Toolbar &c, FormView &v, QWidget *parent) : ControlBinding(c, v), m_bar(new QToolBar(parent))
    {
        setWidget(m_bar);
        m_bar->setMovable(false);
        m_bar->setFloatable(false);
        m_bar->setIconSize(QSize(16, 16));
        // Together with the hidden toggle action this leaves the user no menu for switching the
        // toolbar off.
        m_bar->setContextMenuPolicy(Qt::PreventContextMenu);
        m_bar->toggleViewAction()->setVisible(false);
    }

protected:
    Toolbar &toolbar() const { return static_cast<Toolbar &>(*control()); }
    void update(Prop p) override
    {
        if (p != Prop::Buttons && p != Prop::Other)
            return;
        m_bar->setToolButtonStyle(toolbar().TextUnderPictures() ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        // The actions are made anew only when the number of buttons changes, and picture, key and
        // separator are taken from the model just then. The loop below renews texts and states at
        // every update.
        if (static_cast<int>(m_actions.size()) != toolbar().ButtonCount()) {
            m_bar->clear();
            m_actions.clear();
            for (int i = 1; i <= toolbar().ButtonCount(); ++i) {
                const auto &b = toolbar().button(i);
                QAction *action = b.separator ? m_bar->addSeparator() : m_bar->addAction(toolIcon(b.image), QString());
                if (!b.separator) {
                    action->setObjectName(qs(b.key));
                    // The number is captured and not the reference b, so a later click does not
                    // depend on a button entry that may have been replaced.
                    listen(action, &QAction::triggered, [this, i] { userAction([this, i] { toolbar().userClick(i); }); });
                }
                // Separators are stored too, so that action i - 1 always belongs to button i.
                m_actions.push_back(action);
            }
        }
        for (int i = 1; i <= toolbar().ButtonCount(); ++i) {
            const auto &b = toolbar().button(i);
            QAction *action = m_actions[static_cast<size_t>(i - 1)];
            action->setVisible(b.visible);
            // A separator has only its visibility; text, tool tip and state do not apply to it.
            if (b.separator)
                continue;
            action->setText(qs(b.caption));
            // Without a tool tip of its own a button shows its caption, which matters when the bar
            // shows icons only.
            action->setToolTip(qs(b.toolTip.empty() ? b.caption : b.toolTip));
            action->setEnabled(b.enabled);
        }
    }
    void applyColors() override {}

private:
    QToolBar *m_bar;
    std::vector<QAction *> m_actions;
};

// ---------------------------------------------------------------- menus and faceless controls

class MenuBinding : public ControlBinding {
public:
    MenuBinding(Menu &c, FormView &v) : ControlBinding(c, v) {}

protected:
    void update(Prop p) override
    {
        // A menu item has no widget here: the window's menu binder shows it, and in a window
        // without one there is nothing to update.
        if (MenuBinder *menus = view().menus())
            menus->follow(static_cast<Menu &>(*control()), p);
    }
    void applyColors() override {}
};

// A control of a kind the program adds: the widget comes from the installed factory and draws
// itself; the binding keeps its place, visibility and state.
class CustomBinding : public ControlBinding {
public:
    CustomBinding(Control &c, FormView &v, QWidget *w) : ControlBinding(c, v) { setWidget(w); }

protected:
    void update(Prop) override {}
    void applyColors() override {}
};

// Stands in for controls with nothing to show, so that they too have a binding. With no widget
// set, follow skips the common properties and the empty update ends it.
class FacelessBinding : public ControlBinding {
public:
    FacelessBinding(Control &c, FormView &v) : ControlBinding(c, v) {}

protected:
    void update(Prop) override {}
    void applyColors() override {}
};

} // namespace

// ---------------------------------------------------------------- ControlBinding

ControlBinding::ControlBinding(Control &control, FormView &view) : QObject(&view), m_control(&control), m_view(&view)
{
}

// After release or detach the pointer is empty and the widget is left alone; otherwise it goes
// together with its binding.
ControlBinding::~ControlBinding()
{
    if (m_widget)
        delete m_widget.data();
}

void ControlBinding::setWidget(QWidget *w)
{
    m_widget = w;
    // The widget carries the control's display name, by which Qt's object lookup can find it.
    w->setObjectName(QString::fromStdString(m_control->displayName()));
}

// The gate for user input: a signal that comes in after the control has gone does nothing.
void ControlBinding::userAction(const std::function<void()> &action)
{
    if (!m_control)
        return;
    action();
}

// For widgets that Qt has already changed by the time the model hears of it. The model may refuse
// the change or alter it, so the property is read back. The control is checked again because the
// action may have dropped it.
void ControlBinding::userActionThenFollow(Prop p, const std::function<void()> &action)
{
    userAction(action);
    if (m_control)
        follow(p);
}

void ControlBinding::release()
{
    // Cleared first, so that anything set off by hiding the widget finds no control and does
    // nothing.
    m_control = nullptr;
    disconnect();
    if (m_widget) {
        // Deletion waits for the event loop, perhaps because the call comes from the widget's own
        // signal, so until then the widget is hidden and takes no input.
        m_widget->hide();
        m_widget->setEnabled(false);
        // A copy of the list, because deleting a child changes the widget's own. The click filters
        // call back into the binding and so are removed at once instead of with the widget.
        const QObjectList children = m_widget->children();
        for (QObject *child : children)
            if (dynamic_cast<ClickFilter *>(child))
                delete child;
        m_widget->deleteLater();
        m_widget = nullptr;
    }
}

// Lets go of the control. A docked widget is taken away as in release; any other is only forgotten
// here, neither hidden nor deleted, so ending it is left to its Qt owner.
void ControlBinding::detach()
{
    if (m_widget && m_view->isDocked(m_widget)) {
        release();
        return;
    }
    m_control = nullptr;
    disconnect();
    m_widget = nullptr;
}

void ControlBinding::setCovered(bool covered)
{
    if (m_covered == covered)
        return;
    // Kept even when there is no widget to hide, so that a later applyVisible or applyGeometry
    // takes it into account.
    m_covered = covered;
    if (m_control && m_widget)
        applyVisible();
}

void ControlBinding::applyVisible()
{
    // A new widget is hidden until its window shows it: only an explicit hide keeps it hidden.
    bool shown = m_control->Visible() && !m_covered;
    // isHidden tells what was asked of the widget itself, while isVisible would also be false
    // whenever the window is not shown. Equal values here mean that widget and model disagree.
    if (!m_widget->testAttribute(Qt::WA_WState_ExplicitShowHide) || m_widget->isHidden() == shown)
        m_widget->setVisible(shown);
}

void ControlBinding::followAll()
{
    // The order matters: the range comes before the value and the items before the selection,
    // since each limits what follows. The font comes after the texts, so captions are fitted once
    // more in the final font, and visibility comes last, when all else is in place.
    for (Prop p : {Prop::Geometry, Prop::Caption, Prop::Text, Prop::Range, Prop::Items, Prop::Value, Prop::Selection,
                   Prop::Checked, Prop::Locked, Prop::Picture, Prop::Panels, Prop::Buttons, Prop::Tabs, Prop::Shape,
                   Prop::Interval, Prop::Other, Prop::ToolTip, Prop::Colors, Prop::Font, Prop::Enabled, Prop::Visible})
        follow(p);
}

// Brings one property from the model to the widget: the common ones here, then the binding's own
// in update. The order is relied upon; the caption fitters, for one, need applyFont to have run
// before update sees Prop::Font.
void ControlBinding::follow(Prop p)
{
    if (!m_control)
        return;
    // Keeps the widget from reporting these changes as if the user had made them. A binding
    // without a widget passes null, which the blocker accepts.
    QSignalBlocker block(m_widget.data());
    if (m_widget) {
        switch (p) {
        case Prop::Geometry: applyGeometry(); break;
        case Prop::Visible: applyVisible(); break;
        case Prop::Enabled:
            // This attribute records that the widget itself was disabled. isEnabled would also be
            // false inside a disabled container and would cause needless or wrong changes.
            if (m_widget->testAttribute(Qt::WA_ForceDisabled) == m_control->Enabled())
                m_widget->setEnabled(m_control->Enabled());
            break;
        case Prop::ToolTip:
            // With no tip on either side there is nothing to do, which is the usual case.
            if (!m_control->ToolTipText().empty() || !m_widget->toolTip().isEmpty())
                m_widget->setToolTip(QString::fromStdString(m_control->ToolTipText()));
            break;
        case Prop::Colors: applyColors(); break;
        case Prop::Font: applyFont(); break;
        case Prop::ZOrder: m_view->layersChanged(); break;
        default: break;
        }
    }
    update(p);
}

void ControlBinding::applyColors()
{
    setRole(m_widget, QPalette::Window, m_control->BackColor());
    setRole(m_widget, QPalette::WindowText, m_control->ForeColor());
}

QRect ControlBinding::pixelGeometry() const
{
    return m_view->twips().toPixels(m_control->Left(), m_control->Top(), m_control->Width(), m_control->Height());
}

void ControlBinding::applyGeometry()
{
    // A docked widget is placed by its window, so the model's coordinates do not apply.
    if (m_view->isDocked(m_widget))
        return;
    QWidget *parent = m_view->containerWidget(m_control->Container());
    // The container may have changed since the widget was made. The new parent has to be set
    // before the geometry, which is relative to it.
    if (parent && m_widget->parentWidget() != parent) {
        m_widget->setParent(parent);
        // Qt hides a widget when its parent changes, so it has to be shown again if the model and
        // the covering allow it.
        m_widget->setVisible(m_control->Visible() && !m_covered);
    }
    m_widget->setGeometry(pixelGeometry());
}

QString windowFontFamily()
{
    // The windows' boxes were laid out in twips for a narrow classic sans serif of 8.25 points.
    // Tahoma was drawn to its widths; Debian installs it (package fonts-wine) outside the
    // system's font list, so the program adds it itself. Where it is missing, Liberation Sans
    // (the widths of Arial, a little wider), else the desktop's own face.
    static const QString family = [] {
        // Registers the regular and the bold face. It happens once, with the first call, as the
        // result is kept in a static; the application object must exist by then.
        for (const char *file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
            if (QFile::exists(QString::fromLatin1(file)))
                QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        // Asked for after the files were added, so that a face just registered is in the list.
        const QStringList installed = QFontDatabase::families();
        for (const char *candidate : {"Tahoma", "Liberation Sans", "Arial"})
            if (installed.contains(QLatin1String(candidate)))
                return QString::fromLatin1(candidate);
        return QApplication::font().family();
    }();
    return family;
}

QFont controlFont(const std::string &name, double size, bool bold)
{
    QFont font = QApplication::font();
    // An empty name and the two classic names all mean the windows' own face. The inverter's
    // display, for example, asks for "Sans Serif" at 24 points and gets that family.
    if (name.empty() || name == "Sans Serif" || name == "MS Sans Serif")
        font.setFamily(windowFontFamily());
    else
        font.setFamily(QString::fromStdString(name));
    // A size of 0 or less keeps the size of the application's font.
    if (size > 0)
        font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

QFont controlFont(const Control &control)
{
    return controlFont(control.FontName(), control.FontSize(), control.FontBold());
}

void setPaletteRole(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
    QPalette pal = w->palette();
    // Setting a palette sends a change event to the widget and its children, so equal colours stop
    // here.
    if (pal.color(QPalette::Active, role) == color && pal.color(QPalette::Inactive, role) == color)
        return;
    // The disabled group keeps its colours, so that a disabled widget still looks disabled.
    pal.setColor(QPalette::Active, role, color);
    pal.setColor(QPalette::Inactive, role, color);
    w->setPalette(pal);
}

void ControlBinding::applyFont()
{
    // A widget on its container's font inherits it rather than holding a copy.
    QFont font = controlFont(*m_control);
    if (m_widget->font() != font)
        m_widget->setFont(font);
}

// Gives the character code that the model's KeyPress works with, or 0 for a key that has none.
// Both Enter keys give 13, and a letter gives its own code, so "A" is 65.
int keyAsciiOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    // Takes the first UTF-16 unit, so an accented letter such as "é" gives 233. Codes below 32, as
    // from Ctrl with a letter, count as no character.
    const char16_t c = text.at(0).unicode();
    return c < 32 ? 0 : static_cast<int>(c);
}

// Removes the access-key marks from a caption: a single ampersand disappears and a doubled one
// becomes one. "Save && &Close" turns into "Save & Close".
QString labelText(const std::string &caption)
{
    QString in = QString::fromStdString(caption);
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == QLatin1Char('&')) {
            if (i + 1 < in.size() && in[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                // Skips the second of the pair, which would otherwise be taken for a mark of its
                // own.
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return out;
}

// Creates the binding that fits the control's kind. The casts are unchecked and rely on kind()
// matching the real class, so a new kind needs its own case here. The view becomes the binding's
// Qt parent and so its owner.
ControlBinding *makeBinding(Control &control, FormView &view, QWidget *parent)
{
    switch (control.kind()) {
    case ControlKind::ScrollBar: return new ScrollBarBinding(static_cast<ScrollBar &>(control), view, parent);
    case ControlKind::TextBox: return new TextBoxBinding(static_cast<TextBox &>(control), view, parent);
    case ControlKind::Label: return new LabelBinding(static_cast<Label &>(control), view, parent);
    case ControlKind::ComboBox: return new ComboBinding(static_cast<ComboBox &>(control), view, parent);
    case ControlKind::ListBox: return new ListBoxBinding(static_cast<ListBox &>(control), view, parent);
    case ControlKind::OptionButton: return new OptionBinding(static_cast<OptionButton &>(control), view, parent);
    case ControlKind::CheckBox: return new CheckBinding(static_cast<CheckBox &>(control), view, parent);
    case ControlKind::CommandButton: return new CommandBinding(static_cast<CommandButton &>(control), view, parent);
    case ControlKind::Frame: return new FrameBinding(static_cast<Frame &>(control), view, parent);
    case ControlKind::PictureBox: return new PictureBoxBinding(static_cast<PictureBox &>(control), view, parent);
    case ControlKind::Image: return new ImageBinding(static_cast<Image &>(control), view, parent);
    case ControlKind::Shape: return new ShapeBinding(static_cast<Shape &>(control), view, parent);
    case ControlKind::Line: return new LineBinding(static_cast<Line &>(control), view, parent);
    case ControlKind::TabStrip: return new TabStripBinding(static_cast<TabStrip &>(control), view, parent);
    case ControlKind::ProgressBar: return new ProgressBinding(static_cast<ProgressBar &>(control), view, parent);
    case ControlKind::Timer: return new TimerBinding(static_cast<Timer &>(control), view);
    case ControlKind::Menu: return new MenuBinding(static_cast<Menu &>(control), view);
    case ControlKind::StatusBar: return new StatusBarBinding(static_cast<StatusBar &>(control), view, parent);
    case ControlKind::Toolbar: return new ToolbarBinding(static_cast<Toolbar &>(control), view, parent);
    case ControlKind::Gauge: return makeGaugeBinding(static_cast<forms::Gauge &>(control), view, parent);
    case ControlKind::Custom:
        // When the factory has no widget for the control, it ends up with a faceless binding like
        // the kinds without a display.
        if (QWidget *w = customWidgetFactory()(control, parent))
            return new CustomBinding(control, view, w);
        break;
    case ControlKind::CommonDialog:
    case ControlKind::SerialPort: break;
    }
    return new FacelessBinding(control, view);
}

namespace {
// A counter and not a flag, so that pauses can be nested: with two PauseModelTimers alive, ticks
// resume only after both have gone.
int g_timersPaused = 0;
}

bool modelTimersPaused() { return g_timersPaused > 0; }
PauseModelTimers::PauseModelTimers() { ++g_timersPaused; }
PauseModelTimers::~PauseModelTimers() { --g_timersPaused; }

// Waits until the window system has the window on screen, so that what is drawn next can be seen.
// It gives up after about a second, since a window may stay unexposed for as long as it is covered
// or minimised.
void waitUntilExposed(QWidget *window)
{
    // There is no native window before the widget is first shown or when it is not a window
    // itself; there is nothing to wait for then.
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle || handle->isExposed())
        return;
    // Handling events would also let the model's timers tick, and their handlers would run in the
    // middle of the caller's work. The pause ends with this object, however the function returns.
    PauseModelTimers pause;
    QElapsedTimer waited;
    waited.start();
    // User input stays queued until later. Each round handles events for at most 50 ms before the
    // exposure and the time limit are looked at again.
    while (!handle->isExposed() && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
}

} // namespace orvane::ui
