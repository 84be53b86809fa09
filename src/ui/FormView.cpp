#include "ui/FormView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "forms/Controls.h"
#include "ui/Colors.h"
#include "ui/ControlViews.h"
#include "ui/MenuBinder.h"

#include <algorithm>

namespace orvane::ui {

using namespace orvane::forms;

FormView::FormView(Form &form, QWidget *parent) : FormView(form, parent, Chrome()) {}

FormView::FormView(Form &form, QWidget *parent, Chrome chrome)
    : QWidget(parent), m_form(&form), m_weak(form.weak_from_this()), m_managed(!m_weak.expired()),
      m_chrome(std::move(chrome))
{
    setObjectName(QString::fromStdString(form.Name()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->installEventFilter(this);
    // The font of a control nobody changed: the control widgets inherit it.
    m_client->setFont(controlFont(Control::DefaultFontName, Control::DefaultFontSize, false));
    layout->addWidget(m_client, 1);
    applyFormColors();

    QPointer<FormView> self(this);
    m_formObserver = form.addObserver([self](Form &, FormEvent e, Control *c) {
        if (self)
            self->onFormEvent(e, c);
    });

    for (Control *c : form.controls()) {
        watch(c);
        m_waiting.insert(c);
    }
    m_givenSize = QSize(form.Width(), form.Height());
    relayer();
    ensureMenus();
    resize(designSize());
    // The user moves the focus (Tab, a click): the model learns which control has it.
    m_focusReports =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { reportFocus(now); });
    if (Control *active = form.ActiveControl())
        onFormEvent(FormEvent::Focus, active);
}

FormView::~FormView()
{
    // The widgets that go with the view move the focus as they go: nothing is reported any more.
    disconnect(m_focusReports);
    letGo(!formDying());
}

bool FormView::formDying() const { return m_managed && m_weak.expired(); }

void FormView::watch(Control *c)
{
    QPointer<FormView> self(this);
    m_observers[c] = c->addObserver([self, c](Control &, Prop p) {
        if (self)
            self->onControl(c, p);
    });
}

ControlBinding *FormView::bind(Control *c)
{
    ControlBinding *b = makeBinding(*c, *this, m_client);
    m_bindings[c] = b;
    if (auto *tb = qobject_cast<QToolBar *>(b->widget()); tb && m_chrome.placeToolbar) {
        m_docked.insert(tb);
        m_chrome.placeToolbar(tb);
    } else if (auto *sb = qobject_cast<QStatusBar *>(b->widget()); sb && m_chrome.placeStatusBar) {
        m_docked.insert(sb);
        m_chrome.placeStatusBar(sb);
    }
    return b;
}

void FormView::ensureMenus()
{
    if (!m_form || m_menus)
        return;
    bool any = false;
    for (Control *c : m_form->controls())
        any = any || c->kind() == ControlKind::Menu;
    if (!any)
        return;
    QMenuBar *bar = m_chrome.menuBar;
    if (!bar) {
        m_ownMenuBar = new QMenuBar(this);
        static_cast<QVBoxLayout *>(layout())->setMenuBar(m_ownMenuBar);
        bar = m_ownMenuBar;
    }
    m_menus = new MenuBinder(*m_form, bar, this);
}

QWidget *FormView::widgetFor(const Control &control) const
{
    // Whoever looks at a widget sees the layers as the model has them now.
    const_cast<FormView *>(this)->flushLayers();
    auto it = m_bindings.find(const_cast<Control *>(&control));
    return it == m_bindings.end() ? nullptr : it->second->widget();
}

QWidget *FormView::containerWidget(const Control *container) const
{
    if (!container)
        return m_client;
    auto it = m_bindings.find(const_cast<Control *>(container));
    if (it == m_bindings.end() || !it->second->widget() || !it->second->isContainer())
        return m_client;
    return it->second->widget();
}

bool FormView::isDocked(const QWidget *widget) const { return m_docked.count(widget) != 0; }

void FormView::restack()
{
    if (!m_form || formDying())
        return;
    // The control widgets of each parent, back to front. Raising a widget repaints it: only the
    // widgets of a parent whose order differs from the model's are raised.
    std::map<QWidget *, std::vector<QWidget *>> wanted;
    for (Control *c : m_form->controls()) {
        auto it = m_bindings.find(c);
        if (it == m_bindings.end())
            continue;
        QWidget *w = it->second->widget();
        if (w && !isDocked(w) && w->parentWidget())
            wanted[w->parentWidget()].push_back(w);
    }
    for (auto &[parent, widgets] : wanted) {
        std::map<const QObject *, size_t> place;
        for (size_t i = 0; i < widgets.size(); ++i)
            place[widgets[i]] = i;
        size_t next = 0;
        bool inOrder = true;
        for (const QObject *child : parent->children()) {
            auto it = place.find(child);
            if (it == place.end())
                continue;
            if (it->second != next++) {
                inOrder = false;
                break;
            }
        }
        if (inOrder)
            continue;
        for (QWidget *w : widgets)
            w->raise();
    }
}

namespace {

// True when the control lies wholly within the other one's rectangle.
bool within(const Control &inner, const Control &outer)
{
    return outer.Left() <= inner.Left() && outer.Top() <= inner.Top() &&
           outer.Left() + outer.Width() >= inner.Left() + inner.Width() &&
           outer.Top() + outer.Height() >= inner.Top() + inner.Height();
}

// A picture box paints all of its rectangle, and so does a frame (frames stacked as pages show
// only the one in front): what lies behind them cannot be seen, and takes neither focus nor keys.
bool hidesWhatIsBehind(const Control &c)
{
    return (c.kind() == ControlKind::PictureBox || c.kind() == ControlKind::Frame) && c.Visible();
}

// The control's rectangle in the form's client area, in twips: its place within each container
// it sits in added up.
QRect rectInForm(const Control &c)
{
    QRect r(c.Left(), c.Top(), c.Width(), c.Height());
    for (const Control *container = c.Container(); container; container = container->Container())
        r.translate(container->Left(), container->Top());
    return r;
}

// True for a control that lies wholly outside a client area of this size (twips).
bool outOfReach(const Control &c, const QSize &reach)
{
    const QRect r = rectInForm(c);
    return r.left() >= reach.width() || r.top() >= reach.height() || r.left() + r.width() < 0 ||
           r.top() + r.height() < 0;
}

} // namespace

QSize FormView::reach() const
{
    // The client area the program gives the form, and more where the user made the window larger;
    // never less where the user made it smaller (what that clips stays in reach).
    const Twips t = twips();
    const ClassicFrame frame = classicFrame(*m_form);
    const int givenWidth = m_givenSize.width() - t.toTwipsX(2 * frame.border);
    const int givenHeight = m_givenSize.height() - t.toTwipsY(2 * frame.border + frame.caption);
    return {std::max(givenWidth, t.toTwipsX(m_client->width())), std::max(givenHeight, t.toTwipsY(m_client->height()))};
}

bool FormView::isOpen(const Control *container) const
{
    if (!container)
        return true;
    auto it = m_bindings.find(const_cast<Control *>(container));
    if (it == m_bindings.end())
        return false;
    const ControlBinding *b = it->second;
    if (!b->widget() || !b->isContainer())
        return true; // its contents sit in the client area
    return container->Visible() && !b->covered() && isOpen(container->Container());
}

void FormView::layersChanged()
{
    if (m_layersDirty)
        return;
    m_layersDirty = true;
    // A burst of changes (a filler, a page switch) is followed once, before the next paint.
    QMetaObject::invokeMethod(this, &FormView::flushLayers, Qt::QueuedConnection);
}

void FormView::flushLayers()
{
    if (!m_layersDirty)
        return;
    relayer();
}

void FormView::relayer()
{
    m_layersDirty = false;
    if (!m_form || formDying())
        return;
    coverFromModel();
    buildOpened();
    restack();
}

void FormView::coverFromModel()
{
    // From the front to the back: a control is covered by a picture box or frame in front of it
    // with the same container. A control that lies wholly outside the form's area is as good as
    // covered: nobody sees it (a bar docked by the hosting window has its own place).
    m_reach = reach();
    std::map<const Control *, std::vector<const Control *>> fronts;
    const auto &all = m_form->controls();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Control *c = *it;
        auto b = m_bindings.find(c);
        if (b == m_bindings.end())
            continue;
        auto &front = fronts[c->Container()];
        bool covered = std::any_of(front.begin(), front.end(), [c](const Control *f) { return within(*c, *f); }) ||
                       (!isDocked(b->second->widget()) && outOfReach(*c, m_reach));
        b->second->setCovered(covered);
        if (hidesWhatIsBehind(*c))
            front.push_back(c);
    }
}

void FormView::buildOpened()
{
    bool menus = false;
    bool built = false;
    while (!m_waiting.empty()) {
        std::vector<Control *> ready;
        for (Control *c : m_form->controls())
            if (m_waiting.count(c) && isOpen(c->Container()))
                ready.push_back(c);
        if (ready.empty())
            break;
        // Every control gets its widget first, so that containers exist when their contents
        // are placed into them, and knows whether it is covered before it is shown.
        std::vector<ControlBinding *> made;
        for (Control *c : ready) {
            m_waiting.erase(c);
            made.push_back(bind(c));
            menus = menus || c->kind() == ControlKind::Menu;
        }
        coverFromModel();
        for (ControlBinding *b : made)
            b->followAll();
        built = true;
    }
    if (built && menus && m_menus)
        m_menus->rebuild();
}

void FormView::buildPending()
{
    m_buildQueued = false;
    if (!m_form || formDying() || m_pending.empty())
        return;
    m_waiting.insert(m_pending.begin(), m_pending.end());
    m_pending.clear();
    bool hadMenus = m_menus != nullptr;
    relayer();
    if (!hadMenus)
        ensureMenus();
}

void FormView::refollowInside(const Control *container, Prop p)
{
    for (auto &[c, b] : m_bindings) {
        if (c->Container() != container || !b->control())
            continue;
        b->follow(p);
        if (b->isContainer())
            refollowInside(c, p);
    }
}

void FormView::dropBinding(Control *c, bool touchControl)
{
    m_pending.erase(c);
    m_waiting.erase(c);
    if (auto it = m_observers.find(c); it != m_observers.end()) {
        if (touchControl)
            c->removeObserver(it->second);
        m_observers.erase(it);
    }
    if (auto it = m_bindings.find(c); it != m_bindings.end()) {
        ControlBinding *b = it->second;
        m_bindings.erase(it);
        if (b->widget())
            m_docked.erase(b->widget());
        b->release();
        b->deleteLater();
    }
}

void FormView::letGo(bool touchModel)
{
    if (!m_form)
        return;
    if (m_menus)
        m_menus->release();
    if (touchModel)
        for (auto &[c, id] : m_observers)
            c->removeObserver(id);
    m_observers.clear();
    m_pending.clear();
    m_waiting.clear();
    // The window goes in one go: the control widgets go with the client area that holds them.
    for (auto &[c, b] : m_bindings) {
        b->detach();
        b->deleteLater();
    }
    m_bindings.clear();
    m_docked.clear();
    if (m_client) {
        m_client->hide();
        m_client->deleteLater();
    }
    if (touchModel)
        m_form->removeObserver(m_formObserver);
    m_form = nullptr;
}

void FormView::onFormEvent(FormEvent e, Control *c)
{
    if (!m_form)
        return;
    if (formDying()) {
        // The form is being destroyed without an unload: touch nothing of it any more.
        letGo(false);
        emit formUnloaded();
        return;
    }
    switch (e) {
    case FormEvent::ControlAdded:
        // The control is still being constructed: its widget is made once it is complete.
        watch(c);
        m_pending.insert(c);
        if (!m_buildQueued) {
            m_buildQueued = true;
            QTimer::singleShot(0, this, [this] { buildPending(); });
        }
        break;
    case FormEvent::ControlRemoved: {
        bool menu = c->kind() == ControlKind::Menu;
        bool layered = c->kind() == ControlKind::PictureBox;
        dropBinding(c, false);
        if (menu && m_menus)
            m_menus->rebuild();
        if (layered)
            layersChanged();
        break;
    }
    case FormEvent::Refresh:
        buildPending();
        flushLayers();
        if (isVisible()) {
            waitUntilExposed(window());
            // A widget shown since the last paint is only mapped by a deferred update; deliver
            // those (and nothing else) so that the repaint draws it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
            repaint();
        }
        break;
    case FormEvent::Visible:
        if (m_form->Visible())
            buildPending();
        break;
    case FormEvent::Other: applyFormColors(); break;
    case FormEvent::Geometry:
        // The program sized the form: what lies within its area may have changed.
        if (m_givenSize != QSize(m_form->Width(), m_form->Height())) {
            m_givenSize = QSize(m_form->Width(), m_form->Height());
            layersChanged();
        }
        break;
    case FormEvent::Focus:
        if (c) {
            buildPending();
            if (QWidget *w = widgetFor(*c))
                w->setFocus(Qt::OtherFocusReason);
        }
        break;
    case FormEvent::Unloaded:
        letGo(true);
        emit formUnloaded();
        break;
    default: break;
    }
}

void FormView::onControl(Control *c, Prop p)
{
    if (!m_form || m_pending.count(c))
        return;
    auto it = m_bindings.find(c);
    if (it == m_bindings.end()) {
        // A control waiting for its container may have been put into an open one.
        if (p == Prop::Geometry && m_waiting.count(c))
            layersChanged();
        return;
    }
    ControlBinding *b = it->second;
    b->follow(p);
    switch (p) {
    case Prop::Visible:
    case Prop::Geometry: layersChanged(); break;
    case Prop::Colors:
    case Prop::Font:
        if (b->isContainer())
            refollowInside(c, p);
        break;
    default: break;
    }
}

void FormView::reportFocus(QWidget *now)
{
    if (!m_form || formDying() || !now || !m_client || !m_client->isAncestorOf(now))
        return;
    // The innermost control whose widget holds the focus widget (a combo box's line edit).
    for (QWidget *w = now; w && w != m_client; w = w->parentWidget()) {
        for (const auto &[c, b] : m_bindings) {
            if (b->widget() == w && b->control()) {
                m_form->userFocus(c);
                return;
            }
        }
    }
}

void FormView::applyFormColors()
{
    if (!m_form || !m_client)
        return;
    m_client->setAutoFillBackground(true);
    QPalette pal = m_client->palette();
    QColor back = toQColor(m_form->BackColor());
    if (pal.color(QPalette::Window) == back && m_client->testAttribute(Qt::WA_SetPalette))
        return;
    pal.setColor(QPalette::Window, back);
    m_client->setPalette(pal);
    // Controls that took the old colour from the client area keep their own.
    refollowInside(nullptr, Prop::Colors);
}

bool hasTitleBar(const Form &form)
{
    // A framed window without caption text and without control box has no title bar.
    return form.BorderStyle() != 0 && (!form.Caption().empty() || form.ControlBox());
}

ClassicFrame classicFrame(const Form &form)
{
    const int style = form.BorderStyle();
    if (style == 0)
        return {0, 0};
    const bool tool = style == 4 || style == 5;
    const int border = (style == 2 || style == 5) ? 4 : 3;
    return {border, !hasTitleBar(form) ? 0 : tool ? 16 : 19};
}

QSize FormView::designSize() const
{
    if (!m_form)
        return size();
    Twips t = twips();
    const ClassicFrame frame = classicFrame(*m_form);
    int w = t.toPixelsX(m_form->Width()) - 2 * frame.border;
    int h = t.toPixelsY(m_form->Height()) - 2 * frame.border - frame.caption;
    return QSize(std::max(w, 1), std::max(h, 1));
}

void FormView::reportScaleSize()
{
    if (!m_form || formDying())
        return;
    Twips t = twips();
    m_form->userResized(t.toTwipsX(m_client->width()), t.toTwipsY(m_client->height()));
}

bool FormView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        reportScaleSize();
        // A window made larger than the form's own area brings what lies beyond it into reach.
        if (m_form && !formDying() && reach() != m_reach)
            layersChanged();
    }
    return QWidget::eventFilter(watched, event);
}

void FormView::keyPressEvent(QKeyEvent *event)
{
    if (!m_form) {
        QWidget::keyPressEvent(event);
        return;
    }
    auto findButton = [this](bool cancel) -> CommandButton * {
        for (Control *c : m_form->controls()) {
            if (c->kind() != ControlKind::CommandButton)
                continue;
            auto *b = static_cast<CommandButton *>(c);
            if ((cancel ? b->Cancel() : b->Default()) && b->Visible() && b->Enabled())
                return b;
        }
        return nullptr;
    };
    if (event->key() == Qt::Key_Escape) {
        if (CommandButton *cancel = findButton(true)) {
            cancel->userClick();
            return;
        }
        if (m_form->closeRequest) {
            m_form->userClose();
            return;
        }
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *focused = qobject_cast<QPushButton *>(focusWidget()); focused && m_client->isAncestorOf(focused)) {
            focused->click();
            return;
        }
        if (CommandButton *def = findButton(false)) {
            def->userClick();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void FormView::closeEvent(QCloseEvent *event)
{
    // The model decides: its unload may be vetoed, and an unload takes the window away.
    event->ignore();
    if (m_form && !formDying())
        m_form->userClose();
}

} // namespace orvane::ui
