#include "view/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "view/fonts.h"
#include "view/geometry.h"
#include "view/input_method_ext.h"
#include "view/pictures.h"
#include "view/view_host.h"

namespace lx::view {

using forms::Control;
using forms::MenuItem;

// The client area: the form's own background and picture, and the one receiver of the mouse.
class ClientArea final : public QWidget {
public:
    ClientArea(ViewHost& host, FormWindow& window) : QWidget(&window), host_(host), window_(window) {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("client"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const forms::Form& f = window_.form();
        p.fillRect(rect(), qColor(f.backColor()));
        if (const QImage img = imageOf(f.picture()); !img.isNull()) {
            const int s = host_.scale();
            p.drawImage(QRect(0, 0, img.width() * s, img.height() * s), img);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        window_.learnerPress([&] {
            host_.pointerPressed(window_, e->position().toPoint(), e->button(), e->modifiers(), false);
        });
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        window_.learnerPress([&] {
            host_.pointerPressed(window_, e->position().toPoint(), e->button(), e->modifiers(), true);
        });
    }
    void mouseMoveEvent(QMouseEvent* e) override { host_.pointerMoved(window_, e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        host_.pointerReleased(window_, e->position().toPoint(), e->button(), e->modifiers());
    }

private:
    ViewHost& host_;
    FormWindow& window_;
};

// The plates of the texts on the client area. One layer, stacked beneath the first text, holds
// them all, so a plate keeps its whole margin past its label's rectangle and no plate hides the
// characters of another text.
class PlateLayer final : public QWidget {
public:
    explicit PlateLayer(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    // Takes the plates as they are now, in the order their texts are drawn, and repaints where
    // they changed.
    void take(std::vector<Plate> plates) {
        auto same = [](const Plate& a, const Plate& b) {
            return a.rect == b.rect && a.colour == b.colour && a.radius == b.radius;
        };
        if (std::equal(plates.begin(), plates.end(), plates_.begin(), plates_.end(), same)) return;
        QRegion changed;
        for (const Plate& p : plates_) changed += p.rect;
        for (const Plate& p : plates) changed += p.rect;
        plates_ = std::move(plates);
        update(changed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (const Plate& plate : plates_) drawPlate(p, plate);
    }

private:
    std::vector<Plate> plates_;
};

// What follows the pointer during a drag: the drag icon, or else the outline of the dragged
// control drawn in the half-tone the classic toolkit used.
class DragImage final : public QWidget {
public:
    DragImage(QWidget* parent, int scale) : QWidget(parent), scale_(scale) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("dragImage"));
        hide();
    }
    void start(QSize outline, QPoint offset, const QImage& icon) {
        outline_ = outline;
        offset_ = offset;
        icon_ = icon;
        setGeometry(parentWidget()->rect());
        show();
        raise();
    }
    void follow(QPoint pointer) {
        pointer_ = pointer;
        update();
    }
    QRect shape() const {
        if (!icon_.isNull()) {
            const QSize sz = icon_.size() * scale_;
            return {pointer_ - QPoint(sz.width() / 2, sz.height() / 2), sz};
        }
        return {pointer_ - offset_, outline_};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = shape();
        if (!icon_.isNull()) {
            p.drawImage(r, icon_);
            return;
        }
        const int t = 2 * scale_;
        const QBrush halftone(Qt::black, Qt::Dense4Pattern);
        p.fillRect(QRect(r.left(), r.top(), r.width(), t), halftone);
        p.fillRect(QRect(r.left(), r.bottom() + 1 - t, r.width(), t), halftone);
        p.fillRect(QRect(r.left(), r.top() + t, t, r.height() - 2 * t), halftone);
        p.fillRect(QRect(r.right() + 1 - t, r.top() + t, t, r.height() - 2 * t), halftone);
    }

private:
    int scale_;
    QSize outline_;
    QPoint offset_;
    QPoint pointer_;
    QImage icon_;
};

FormWindow::FormWindow(ViewHost& host, forms::Form& form) : QWidget(nullptr), host_(host), form_(form) {
    const QString name = QString::fromStdString(form.name());
    setObjectName(name);
    // Tools and end-to-end tests tell the forms apart by their role, as many share one caption.
    // The role is a Latin-1 string on X11: a name in Chinese goes percent-encoded as UTF-8.
    setWindowRole(QString::fromLatin1(QUrl::toPercentEncoding(name)));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);

    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new ClientArea(host, *this);
    layout_->addWidget(client_);
    plates_ = new PlateLayer(client_);
    dragImage_ = new DragImage(client_, host.scale());
}

FormWindow::~FormWindow() = default;

QWidget* FormWindow::clientArea() const { return client_; }

ControlWidget* FormWindow::widgetOf(const Control* c) const {
    auto it = widgets_.find(c);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* FormWindow::parentFor(const Control& c) const {
    if (ControlWidget* w = c.container() ? widgetOf(c.container()) : nullptr) return w;
    return client_;
}

void FormWindow::clearControls() {
    // A container's widget takes its children with it.
    std::vector<QPointer<ControlWidget>> doomed;
    for (auto& [c, w] : widgets_) doomed.emplace_back(w);
    widgets_.clear();
    for (auto& w : doomed) delete w.data();
    plates_->take({});
}

void FormWindow::rebuildControls() {
    clearControls();
    for (auto& c : form_.controls())
        if (ControlWidget* w = makeControlWidget(*c, host_, client_)) widgets_[c.get()] = w;
    // Containers may come after what they hold in the design order.
    for (auto& [c, w] : widgets_)
        if (c->container()) w->setParent(parentFor(*c));
    for (auto& [c, w] : widgets_) w->sync();
    restack();
    syncForm();
    syncPlates();
}

void FormWindow::addControl(Control& c) {
    if (detached_ || widgetOf(&c)) return;
    if (ControlWidget* w = makeControlWidget(c, host_, parentFor(c))) {
        widgets_[&c] = w;
        w->sync();
        restack();
        syncPlates();
    }
}

void FormWindow::syncControl(Control& c, forms::Property p) {
    ControlWidget* w = widgetOf(&c);
    if (!w) return;
    if (p == forms::Property::ZOrder) restack();
    w->sync();
    syncPlates();
    if (p == forms::Property::Enabled || p == forms::Property::Visible || p == forms::Property::Style) syncInputMethod();
}

void FormWindow::restack() {
    plates_->lower();
    bool platesPlaced = false;
    for (Control* c : form_.paintOrder())
        if (ControlWidget* w = widgetOf(c)) {
            if (!platesPlaced && c->kind() == forms::ControlKind::Label && !ownsPlate(*w)) {
                plates_->raise();
                platesPlaced = true;
            }
            w->raise();
        }
    dragImage_->raise();
}

void FormWindow::syncPlates() {
    std::vector<Plate> plates;
    for (Control* c : form_.paintOrder())
        if (ControlWidget* w = widgetOf(c); w && !ownsPlate(*w))
            if (auto plate = plateOf(*w)) plates.push_back(*plate);
    plates_->take(std::move(plates));
}

void FormWindow::detach() {
    detached_ = true;
    composition_.clear();
    showComposition();
    endDrag();
    clearControls();
}

int FormWindow::menuBarHeight() const {
    if (!menuBar_ || menuBar_->isHidden()) return 0;
    // The layout gives the bar the height it needs at the window's width.
    const int h = menuBar_->heightForWidth(client_->width());
    return h > 0 ? h : menuBar_->sizeHint().height();
}

QSize FormWindow::clientSize() const {
    const int s = host_.scale();
    if (form_.windowState() == forms::WindowState::Maximized) {
        // The client area a maximised window had on the 800 by 600 desktop: the screen less the
        // taskbar (28 pixels), the caption (18) and the menu bar.
        return {800 * s, (600 - 28 - 18) * s - menuBarHeight()};
    }
    return {toPixels(form_.clientWidth(), s), toPixels(form_.clientHeight(), s)};
}

void FormWindow::syncForm() {
    if (detached_) return;
    setWindowTitle(QString::fromStdString(form_.caption()));
    if (const QImage icon = imageOf(form_.icon()); !icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    rebuildMenus();
    client_->setFixedSize(clientSize());
    dragImage_->setGeometry(client_->rect());
    plates_->setGeometry(client_->rect());
    client_->update();
}

// ---- Menus -------------------------------------------------------------------------------------

namespace {

QString menuText(const MenuItem& m) {
    QString text = QString::fromStdString(m.caption());
    if (m.shortcut() >= forms::keys::F1 && m.shortcut() <= forms::keys::F12)
        text += QStringLiteral("\tF%1").arg(m.shortcut() - forms::keys::F1 + 1);
    return text;
}

void describe(const MenuItem& m, QString& out) {
    out += QString::fromStdString(m.name()) + QLatin1Char('\x1f') + menuText(m) + QLatin1Char('\x1f') +
           QString::number(m.enabled()) + QString::number(m.visible()) + QString::number(m.checked()) +
           QLatin1Char('{');
    for (auto& c : m.children()) describe(*c, out);
    out += QLatin1Char('}');
}

}  // namespace

QString FormWindow::menuSignature() const {
    QString sig;
    for (auto& m : form_.menus()) describe(*m, sig);
    return sig;
}

void FormWindow::fillMenu(QMenu* menu, MenuItem& item) {
    for (auto& child : item.children()) {
        if (!child->visible()) continue;
        if (child->caption() == "-") {
            menu->addSeparator();
            continue;
        }
        MenuItem* c = child.get();
        if (!c->children().empty()) {
            QMenu* sub = menu->addMenu(menuText(*c));
            sub->setEnabled(c->enabled());
            fillMenu(sub, *c);
            continue;
        }
        QAction* a = menu->addAction(menuText(*c));
        a->setEnabled(c->enabled());
        a->setCheckable(c->checked());
        a->setChecked(c->checked());
        QObject::connect(a, &QAction::triggered, this, [this, c] { host_.menuChosen(*this, *c); });
    }
}

void FormWindow::rebuildMenus() {
    const QString sig = menuSignature();
    if (menuBar_ && sig == menuSignature_) return;
    menuSignature_ = sig;
    // A new bar replaces the old one, which may be running the very action that changed the
    // menus: it goes once that has returned.
    auto* bar = new QMenuBar(this);
    bar->setNativeMenuBar(false);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setFont(qtFont(forms::Font{}, host_.scale()));
    bool any = false;
    for (auto& m : form_.menus()) {
        if (!m->visible()) continue;
        any = true;
        MenuItem* item = m.get();
        if (item->children().empty()) {
            // A top-level item without children is a command on the bar itself.
            QAction* a = bar->addAction(menuText(*item));
            a->setEnabled(item->enabled());
            QObject::connect(a, &QAction::triggered, this, [this, item] { host_.menuChosen(*this, *item); });
        } else {
            QMenu* menu = bar->addMenu(menuText(*item));
            menu->setFont(bar->font());
            menu->setEnabled(item->enabled());
            fillMenu(menu, *item);
            // The title's own Click comes as its menu drops down.
            QObject::connect(menu, &QMenu::aboutToShow, this, [this, item] { host_.menuChosen(*this, *item); });
        }
    }
    QMenuBar* old = menuBar_;
    menuBar_ = bar;
    layout_->setMenuBar(bar);
    bar->setVisible(any);
    if (old) {
        old->hide();
        old->deleteLater();
    }
}

const MenuItem* FormWindow::dropDownMenuFor(int qtKey) const {
    if (qtKey < Qt::Key_A || qtKey > Qt::Key_Z) return nullptr;
    const char key = static_cast<char>('a' + (qtKey - Qt::Key_A));
    for (auto& m : form_.menus())
        if (m->visible() && m->enabled() && !m->children().empty() && m->accessKey() == key) return m.get();
    return nullptr;
}

// ---- Input -------------------------------------------------------------------------------------

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        // Keys go to the model, which handles the menus' access keys and shortcuts itself; only an
        // access key of a drop-down menu is left to the menu bar, which opens it.
        auto* ke = static_cast<QKeyEvent*>(e);
        if (!detached_ && (ke->modifiers() & Qt::AltModifier) && dropDownMenuFor(ke->key()))
            return QWidget::event(e);
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    e->accept();
    if (!detached_) host_.keyPressed(*this, *e);
}

void FormWindow::inputMethodEvent(QInputMethodEvent* e) {
    e->accept();
    if (detached_) return;
    // The composition goes first: the committed text's Change may move the focus or unload.
    composition_ = e->preeditString();
    showComposition();
    host_.textCommitted(*this, e->commitString());
    // A composition that has ended no longer keeps the input method on.
    if (composition_.isEmpty() && testAttribute(Qt::WA_InputMethodEnabled) != inputMethodOn()) syncInputMethod();
}

void FormWindow::showComposition() {
    // While the program is busy the composition waits, as the keys that make it would: the box
    // that has the focus may be finished when the pause ends, and the composition goes on in the
    // box that has the focus then.
    ControlWidget* w = composition_.isEmpty() || detached_ || host_.app().busy() || !takesInputMethodText(form_)
                           ? nullptr
                           : widgetOf(form_.focused());
    if (preeditWidget_ && preeditWidget_ != w) {
        preeditWidget_->setProperty(preeditProperty, QVariant());
        preeditWidget_->update();
    }
    preeditWidget_ = w;
    if (w && w->property(preeditProperty).toString() != composition_) {
        w->setProperty(preeditProperty, composition_);
        w->update();
    }
}

QString FormWindow::preeditText() const {
    return preeditWidget_ ? preeditWidget_->property(preeditProperty).toString() : QString();
}

bool FormWindow::inputMethodOn() const {
    // An open composition keeps the input method on wherever the program moves the focus: turning
    // it off would make the input method commit its guess.
    return !detached_ && (takesInputMethodText(form_) || !composition_.isEmpty());
}

QVariant FormWindow::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (detached_) return QWidget::inputMethodQuery(query);
    switch (query) {
        case Qt::ImEnabled: return inputMethodOn();
        case Qt::ImCursorRectangle: {
            const QRect r = inputMethodArea(form_, host_.scale());
            return r.isNull() ? QVariant(QRect()) : QVariant(r.translated(client_->mapTo(this, QPoint(0, 0))));
        }
        default: return QWidget::inputMethodQuery(query);
    }
}

void FormWindow::syncInputMethod() {
    // The composition follows the focus wherever the program moves it; only the learner ends it
    // with a click (see learnerPress).
    showComposition();
    const bool on = inputMethodOn();
    if (testAttribute(Qt::WA_InputMethodEnabled) != on) setAttribute(Qt::WA_InputMethodEnabled, on);
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImCursorRectangle);
}

void FormWindow::learnerPress(const std::function<void()>& press) {
    const Control* before = form_.focused();
    press();
    if (detached_ || composition_.isEmpty() || form_.focused() == before) return;
    // A click that moves the focus ends the composition, as leaving a box ends it elsewhere (the
    // input method may commit what it has, into the box that has the focus now).
    QGuiApplication::inputMethod()->reset();
    composition_.clear();
    syncInputMethod();
}

void FormWindow::keyReleaseEvent(QKeyEvent* e) {
    e->accept();
    if (!detached_ && !e->isAutoRepeat()) host_.keyReleased(*this, *e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The model decides: the form may cancel, unload or hide, and the view follows its word.
    e->ignore();
    if (!detached_) host_.userClosed(*this);
}

void FormWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !detached_) {
        setFocus(Qt::ActiveWindowFocusReason);
        host_.userActivated(*this);
    }
}

// ---- Drag image --------------------------------------------------------------------------------

void FormWindow::beginDrag(const Control& source, QPoint pointer) {
    ControlWidget* w = widgetOf(&source);
    const QPoint topLeft = w ? w->mapTo(client_, QPoint(0, 0)) : pixelRect(source.formRect(), host_.scale()).topLeft();
    const QSize size = w ? w->size() : pixelRect(source.formRect(), host_.scale()).size();
    dragImage_->start(size, pointer - topLeft, imageOf(source.dragIcon()));
    dragImage_->follow(pointer);
}

void FormWindow::moveDrag(QPoint pointer) {
    if (dragImage_->isVisible()) dragImage_->follow(pointer);
}

void FormWindow::endDrag() { dragImage_->hide(); }

}  // namespace lx::view
