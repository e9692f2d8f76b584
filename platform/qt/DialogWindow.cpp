/*
 * Builds a dialog from its template as Qt widgets and passes what happens to it on to the hooks.
 * createWindow makes the controls and indexes them by id; after that, signals, key presses, mouse
 * events and painting each end in a hook call, and the hooks reach the controls back through
 * control(). Painting goes through m_layered, which derives the window's shape from what was
 * filled. A modal run is a nested event loop that waitForEnd starts and endModal stops through
 * m_modalRun.
 */
#include "platform/qt/DialogWindow.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "platform/CreationOrder.h"
#include "platform/Painter.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/Font.h"
#include "platform/qt/Icons.h"
#include "platform/qt/Native.h"
#include "platform/qt/NativePainter.h"
#include "platform/qt/PageColours.h"
#include "platform/qt/TabControl.h"

namespace platform {

namespace {

// Overrides the word wrap makeControl chose: a one-line label must not break its text, any other
// wraps within the template's width. Only the width changes, and it is measured in the label's own
// font, so font and geometry must be set before.
void fitToText(QLabel& label, const ControlTemplate& control) {
    const bool oneLine = growsToOneLine(control);
    label.setWordWrap(!oneLine);
    if (oneLine)
        label.resize(
            widthShowing(QFontMetrics(label.font()).horizontalAdvance(label.text()), label.width()),
            label.height());
}

Key keyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Escape:
        return Key::Escape;
    default:
        return Key::Other;
    }
}

PointerPosition positionOf(const QMouseEvent& event) {
    // Qt reports fractional positions; toPoint rounds them, so 10.6 becomes 11.
    const QPoint client = event.position().toPoint();
    const QPoint screen = event.globalPosition().toPoint();
    return {{client.x(), client.y()}, {screen.x(), screen.y()}};
}

} // namespace

DialogWindow::DialogWindow(DialogHooks& hooks, const DialogTemplate& dialogTemplate)
    : DialogHost(hooks, dialogTemplate) {
    installFontSubstitutions();
    // A move without the button must reach the dialog too: it ends a drag whose release was lost.
    setMouseTracking(true);
}

// Starts at the widget itself and climbs its parents, so with nested dialogs the innermost one is
// found. Null yields null.
DialogWindow* DialogWindow::owning(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* host = qobject_cast<DialogWindow*>(widget))
            return host;
    return nullptr;
}

void DialogWindow::createWindow(Control parentControl) {
    // Set before any hook runs, so a hook that asks created() already gets true.
    m_created = true;
    QWidget* parent = widgetOf(parentControl);
    const DialogTemplate& dialogTemplate = this->dialogTemplate();
    setParent(parent, parent ? Qt::Widget : Qt::Window);
    // A child dialog waits, hidden, until its owner shows it.
    if (parent)
        hide();
    // Runs before the font, the size and the controls exist: control() finds nothing yet.
    hooks().onCreate();
    const QFont font = templateFont(dialogTemplate.font);
    // The controls inherit this font, so it is set before they are made; the size hints and text
    // widths below depend on it.
    setFont(font);
    const DialogUnits units(font);
    resize(units.toPixelsX(dialogTemplate.width), units.toPixelsY(dialogTemplate.height));
    if (!parent) {
        setWindowFlag(Qt::FramelessWindowHint, dialogTemplate.frameless);
        setWindowTitle(QString());
        setFixedSize(size());
    }

    std::vector<std::pair<QLabel*, int>> captions;
    // Qt's tab order follows the order in which the widgets are created, so the sequence matters
    // here.
    for (const ControlTemplate* created : creationOrder(dialogTemplate)) {
        const ControlTemplate& control = *created;
        QWidget* widget = makeControl(control);
        widget->setObjectName(QString::fromUtf8(control.name));
        widget->setGeometry(units.toPixels(control.x, control.y, control.width, control.height));
        if (control.kind == ControlKind::ComboBox) {
            // The template's height includes the dropped list; the closed box is as high as
            // its font needs.
            widget->resize(widget->width(), widget->sizeHint().height());
        }
        // The cast is unchecked: growsToItsText may hold only for kinds that makeControl builds as
        // a QLabel.
        if (growsToItsText(control))
            fitToText(*static_cast<QLabel*>(widget), control);
        if (control.kind == ControlKind::StaticIcon)
            widget->resize(qSize(standardIconSize()));
        widget->setFocusPolicy(has(control.styles, style::tabStop) ? Qt::StrongFocus : Qt::NoFocus);
        widget->setEnabled(!has(control.styles, style::disabled));
        widget->setVisible(has(control.styles, style::visible));
        // Controls with id -1 stay out of the map, so neither control() nor a buddy link can reach
        // them. Of two controls sharing an id, the first is kept.
        if (control.id != -1)
            m_controls.emplace(control.id, widget);
        if (control.buddyId != 0)
            captions.emplace_back(static_cast<QLabel*>(widget), control.buddyId);
    }
    // Linked only after the loop, because a caption may be created before its buddy. An id missing
    // from the map makes at() throw.
    for (const auto& [caption, buddyId] : captions)
        caption->setBuddy(m_controls.at(buddyId));

    // Comes after the loop since only widgets that exist now get the filter; findChildren also
    // reaches the inner widgets of compound controls.
    watchKeysOf(this);
    if (hooks().onInitDialog())
        takeFocus();
}

QWidget* DialogWindow::makeControl(const ControlTemplate& control) {
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        // The id is captured by value, so the connection doesn't depend on the template staying
        // alive.
        connect(button, &QPushButton::clicked, this,
                [this, id = control.id] { hooks().onCommand(id); });
        return button;
    }
    case ControlKind::ComboBox: {
        auto* box = new ComboBoxWidget(this);
        connect(box, &ComboBoxWidget::textChangedByUser, this,
                [this, id = control.id] { hooks().onTextChanged(id); });
        return box;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(has(control.styles, style::readOnly));
        edit->setFrame(has(control.styles, style::border));
        return edit;
    }
    case ControlKind::Static: {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Keeps markup characters in the text from being read as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(has(control.styles, style::liveText));
        return label;
    }
    case ControlKind::StaticIcon: {
        auto* label = new QLabel(this);
        // An icon control carries its icon's number as text: "2" selects the IconId of value 2,
        // and text that is no number counts as 0.
        const auto icon = static_cast<IconId>(text.toInt());
        label->setPixmap(loadIcon(icon).pixmap(qSize(standardIconSize())));
        return label;
    }
    case ControlKind::TabControl: {
        auto* tabs = new TabControlWidget(this);
        const int id = control.id;
        connect(tabs, &TabControlWidget::selectionChanging, this,
                [this, id] { hooks().onTabSelectionChanging(id); });
        connect(tabs, &TabControlWidget::selectionChanged, this,
                [this, id] { hooks().onTabSelectionChanged(id); });
        return tabs;
    }
    }
    return nullptr;
}

void DialogWindow::showCentred() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Adding the area's corner keeps the centre right when a panel takes the left or top edge. In
    // a 1920 by 1040 area at (0, 0), a 400 by 300 window goes to (760, 370).
    move(area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2));
    show();
}

int DialogWindow::waitForEnd() {
    QEventLoop run;
    // The loop lives on this stack frame, so the pointer is valid only while exec runs and is
    // cleared straight after.
    m_modalRun = &run;
    const int result = run.exec(QEventLoop::DialogExec);
    m_modalRun = nullptr;
    return result;
}

void DialogWindow::endModal(int result) {
    hide();
    // The exit code becomes exec's return value in waitForEnd. With no modal run going on, the
    // window is just hidden.
    if (m_modalRun)
        m_modalRun->exit(result);
}

Control DialogWindow::control(int id) const {
    const auto found = m_controls.find(id);
    return controlOf(found == m_controls.end() ? nullptr : found->second);
}

Control DialogWindow::windowControl() const {
    return controlOf(const_cast<DialogWindow*>(this));
}

// Tab focus, so that a line edit's text comes selected.
void DialogWindow::focusAsByTab(Control control) {
    widgetOf(control)->setFocus(Qt::TabFocusReason);
}

void DialogWindow::focusWindow() {
    setFocus(Qt::OtherFocusReason);
}

void DialogWindow::setColourKey(Colour key) {
    m_layered.setColourKey(QColor(key.red, key.green, key.blue));
}

void DialogWindow::setRoundRectRegion(Rect rect, Size ellipse) {
    m_layered.setRoundRectRegion(QRect(rect.left, rect.top, rect.width, rect.height),
                                 QSize(ellipse.width, ellipse.height));
}

void DialogWindow::colourControlsBlackOnWhite() {
    colourPageControls(*this);
}

bool DialogWindow::startSystemMove() {
    // Where a program may not place its own window, the compositor moves it interactively.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    // windowHandle() is null until the native window exists, so this needs a top-level dialog that
    // has been shown.
    return windowHandle()->startSystemMove();
}

void DialogWindow::moveWindow(Rect screenRect) {
    // Only the position is used; the size in the rectangle is ignored.
    move(screenRect.left, screenRect.top);
}

std::unique_ptr<DialogHost> makeDialogHost(DialogHooks& hooks,
                                           const DialogTemplate& dialogTemplate) {
    return std::make_unique<DialogWindow>(hooks, dialogTemplate);
}

int waitForEnd(DialogHost& host) {
    // The unchecked cast holds because makeDialogHost creates no other kind of host.
    return static_cast<DialogWindow&>(host).waitForEnd();
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter runs before the control sees the key. When the hook returns true the key press is
    // swallowed; otherwise it goes on to the control.
    if (event->type() == QEvent::KeyPress &&
        hooks().preTranslateKeyDown(keyOf(static_cast<QKeyEvent&>(*event))))
        return true;
    return QWidget::eventFilter(watched, event);
}

void DialogWindow::watchKeysOf(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // Closing is the Cancel command's business: it decides what happens to the window.
    event->ignore();
    hooks().onCancel();
}

void DialogWindow::paintEvent(QPaintEvent*) {
    QPainter qPainter(this);
    NativePainter native{qPainter, &m_layered};
    // beginPaint forgets the previous fills, the hook's painting records new ones, and endPaint
    // reshapes the window if they differ, so the hook must paint between the two.
    m_layered.beginPaint(qPainter);
    Painter painter(native);
    hooks().onPaint(painter);
    m_layered.endPaint(qPainter);
}

void DialogWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        hooks().onLeftButtonDown(positionOf(*event));
}

void DialogWindow::mouseMoveEvent(QMouseEvent* event) {
    // A move event has no button of its own, so the held buttons are tested instead.
    hooks().onPointerMove(positionOf(*event), event->buttons().testFlag(Qt::LeftButton));
}

void DialogWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        hooks().onLeftButtonUp(positionOf(*event));
}

} // namespace platform
