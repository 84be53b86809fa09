#include "ui/FormView.h"

#include <QCloseEvent>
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
    layout->addWidget(m_client, 1);
    applyFormColors();

    QPointer<FormView> self(this);
    m_formObserver = form.addObserver([self](Form &, FormEvent e, Control *c) {
        if (self)
            self->onFormEvent(e, c);
    });

    // Every control gets its widget first, so that containers exist when their contents are
    // placed into them.
    std::vector<ControlBinding *> made;
    for (Control *c : form.controls()) {
        watch(c);
        made.push_back(bind(c));
    }
    for (ControlBinding *b : made)
        b->followAll();
    restack();
    ensureMenus();
    resize(designSize());
}

FormView::~FormView() { letGo(!formDying()); }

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
    for (Control *c : m_form->controls()) {
        auto it = m_bindings.find(c);
        if (it == m_bindings.end())
            continue;
        QWidget *w = it->second->widget();
        if (w && !isDocked(w))
            w->raise();
    }
}

void FormView::buildPending()
{
    m_buildQueued = false;
    if (!m_form || formDying() || m_pending.empty())
        return;
    std::vector<ControlBinding *> made;
    bool menus = false;
    for (Control *c : m_form->controls()) {
        if (!m_pending.count(c))
            continue;
        made.push_back(bind(c));
        menus = menus || c->kind() == ControlKind::Menu;
    }
    m_pending.clear();
    for (ControlBinding *b : made)
        b->followAll();
    restack();
    if (menus) {
        if (m_menus)
            m_menus->rebuild();
        else
            ensureMenus();
    }
}

void FormView::dropBinding(Control *c, bool touchControl)
{
    m_pending.erase(c);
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
    auto observers = m_observers;
    for (auto &entry : observers)
        dropBinding(entry.first, touchModel);
    for (auto &entry : std::map(m_bindings))
        dropBinding(entry.first, false);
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
        dropBinding(c, false);
        if (menu && m_menus)
            m_menus->rebuild();
        break;
    }
    case FormEvent::Refresh:
        buildPending();
        if (isVisible()) {
            waitUntilExposed(window());
            repaint();
        }
        break;
    case FormEvent::Visible:
        if (m_form->Visible())
            buildPending();
        break;
    case FormEvent::Other: applyFormColors(); break;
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
    if (it != m_bindings.end())
        it->second->follow(p);
}

void FormView::applyFormColors()
{
    if (!m_form)
        return;
    m_client->setAutoFillBackground(true);
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, toQColor(m_form->BackColor()));
    m_client->setPalette(pal);
}

bool hasTitleBar(const Form &form)
{
    // A framed window without caption text and without control box has no title bar.
    return form.BorderStyle() != 0 && (!form.Caption().empty() || form.ControlBox());
}

QSize FormView::designSize() const
{
    if (!m_form)
        return size();
    Twips t = twips();
    int style = m_form->BorderStyle();
    bool tool = style == 4 || style == 5;
    int border = style == 0 ? 0 : (style == 2 || style == 5) ? 4 : 3;
    int caption = !hasTitleBar(*m_form) ? 0 : tool ? 16 : 19;
    int w = t.toPixelsX(m_form->Width()) - 2 * border;
    int h = t.toPixelsY(m_form->Height()) - 2 * border - caption;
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
    if (watched == m_client && event->type() == QEvent::Resize)
        reportScaleSize();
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
