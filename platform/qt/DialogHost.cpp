/*
 * Runs a dialog as a Qt widget: it builds the controls from the dialog's template, turns Qt's
 * events into calls on the Dialog, and runs the modal loop. create fills the control lists that
 * control and takeFocus read, so it has to come first; runModal calls it if it has not run yet.
 * The dialog's handlers finish a modal run through endModal, whose result runModal then returns.
 */
#include "platform/qt/DialogHost.h"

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

#include "platform/CreationOrder.h"
#include "platform/Painter.h"
#include "platform/qt/ComboBoxWidget.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Icons.h"
#include "platform/qt/Native.h"
#include "platform/qt/NativePainter.h"
#include "platform/qt/TabControlWidget.h"

namespace platform {

namespace {

// Template widths were chosen for another face, so a one-line caption grows to show all of
// its text instead of wrapping or being cut; a text with line breaks of its own wraps within
// its template width.
void fitToText(QLabel& label) {
    const bool oneLine = !label.text().contains(QLatin1Char('\n'));
    label.setWordWrap(!oneLine);
    if (!oneLine)
        return;
    const int textWidth = QFontMetrics(label.font()).horizontalAdvance(label.text());
    // Only widens: a text of 80 pixels turns a label of 60 into 81, while a label of 100 stays at
    // 100.
    if (textWidth > label.width())
        label.resize(textWidth + 1, label.height());
}

// The main Return key and the keypad's Enter count as the same key.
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
    // Fractional positions, as on scaled displays, are rounded to the nearest pixel: 10.6 becomes
    // 11.
    const QPoint client = event.position().toPoint();
    const QPoint screen = event.globalPosition().toPoint();
    return {{client.x(), client.y()}, {screen.x(), screen.y()}};
}

} // namespace

DialogHost::DialogHost(Dialog& dialog) : m_dialog(dialog) {
    // Done here so that the faces are mapped before create makes the template font.
    installFontSubstitutions();
    // A move without the button must reach the dialog too: it ends a drag whose release was lost.
    setMouseTracking(true);
}

// The search starts with the widget itself, so a host finds itself, and the nearest host wins
// where dialogs are nested.
DialogHost* DialogHost::owning(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* host = qobject_cast<DialogHost*>(widget))
            return host;
    return nullptr;
}

void DialogHost::create(QWidget* parent) {
    m_created = true;
    const DialogTemplate& dialogTemplate = m_dialog.dialogTemplate();
    setParent(parent, parent ? Qt::Widget : Qt::Window);
    // A child dialog waits, hidden, until its owner shows it.
    if (parent)
        hide();
    // Runs before any control exists, so looking one up from onCreate finds nothing; onInitDialog
    // is the place for that.
    m_dialog.onCreate();
    const QFont font = templateFont(dialogTemplate.font);
    // Set before the controls are made: they inherit it, and fitToText measures with it.
    setFont(font);
    const DialogUnits units(font);
    resize(units.toPixelsX(dialogTemplate.width), units.toPixelsY(dialogTemplate.height));
    if (!parent) {
        setWindowFlag(Qt::FramelessWindowHint, dialogTemplate.frameless);
        setWindowTitle(QString());
        setFixedSize(size());
    }

    // Buddies are linked after the loop, since a caption may be made before the control it belongs
    // to.
    std::vector<std::pair<QLabel*, int>> captions;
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
        if (growsToItsText(control))
            fitToText(*static_cast<QLabel*>(widget));
        if (control.kind == ControlKind::StaticIcon)
            widget->resize(qSize(standardIconSize()));
        // takeFocus reads this policy later to find the controls that may have the focus.
        widget->setFocusPolicy(has(control.styles, style::tabStop) ? Qt::StrongFocus : Qt::NoFocus);
        widget->setEnabled(!has(control.styles, style::disabled));
        widget->setVisible(has(control.styles, style::visible));
        m_controlsInOrder.push_back(widget);
        // A control with id -1 cannot be looked up, but it keeps its place in the creation order.
        if (control.id != -1)
            m_controls.emplace(control.id, widget);
        if (control.buddyId != 0)
            captions.emplace_back(static_cast<QLabel*>(widget), control.buddyId);
    }
    for (const auto& [caption, buddyId] : captions)
        caption->setBuddy(this->control(buddyId));

    // Needs the controls in place, as it reaches only the children that exist by now.
    watchKeysOf(this);
    // True asks the host to choose the first focus; false leaves the focus where the dialog put
    // it.
    if (m_dialog.onInitDialog())
        takeFocus();
}

// The widget is a child of this host, which deletes it. Place, focus policy and visibility are set
// by create afterwards.
QWidget* DialogHost::makeControl(const ControlTemplate& control) {
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, id = control.id] { m_dialog.onCommand(id); });
        return button;
    }
    case ControlKind::ComboBox:
        return new ComboBoxWidget(this);
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(has(control.styles, style::readOnly));
        edit->setFrame(has(control.styles, style::border));
        return edit;
    }
    case ControlKind::Static: {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Otherwise QLabel would guess the format and render text that looks like HTML as rich
        // text.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::StaticIcon: {
        auto* label = new QLabel(this);
        // The template carries the icon's number as text: "128" becomes the IconId of value 128.
        const auto icon = static_cast<IconId>(text.toInt());
        label->setPixmap(loadIcon(icon).pixmap(qSize(standardIconSize())));
        return label;
    }
    case ControlKind::TabControl: {
        auto* tabs = new TabControlWidget(this);
        const int id = control.id;
        connect(tabs, &TabControlWidget::selectionChanging, this,
                [this, id] { m_dialog.onTabSelectionChanging(id); });
        connect(tabs, &TabControlWidget::selectionChanged, this,
                [this, id] { m_dialog.onTabSelectionChanged(id); });
        return tabs;
    }
    }
    return nullptr;
}

int DialogHost::runModal() {
    if (!m_created)
        create(nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres the window in the area that panels leave free: a width of 400 in 1920 starts 760
    // from its left edge.
    move(area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2));
    show();
    QEventLoop run;
    // Lets endModal reach the loop, which lives only as long as this call.
    m_modalRun = &run;
    const int result = run.exec(QEventLoop::DialogExec);
    // Cleared before the loop goes out of scope; a later endModal then just hides the window.
    m_modalRun = nullptr;
    return result;
}

// Only asks the loop to stop: the calling handler still runs to its end before runModal returns.
void DialogHost::endModal(int result) {
    hide();
    if (m_modalRun)
        m_modalRun->exit(result);
}

QWidget* DialogHost::control(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void DialogHost::takeFocus() {
    for (QWidget* widget : m_controlsInOrder) {
        if (widget->focusPolicy() != Qt::NoFocus && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // With no control to take it, the host keeps the focus itself, so key presses still pass its
    // event filter.
    setFocus(Qt::OtherFocusReason);
}

// Sees a key press before the watched widget does; returning true keeps it from that widget.
bool DialogHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        m_dialog.preTranslateKeyDown(keyOf(static_cast<QKeyEvent&>(*event))))
        return true;
    return QWidget::eventFilter(watched, event);
}

void DialogHost::watchKeysOf(QWidget* widget) {
    widget->installEventFilter(this);
    // The search goes through every level, so it also reaches inner widgets such as a combo box's
    // line edit.
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void DialogHost::closeEvent(QCloseEvent* event) {
    // Closing is the Cancel command's business: it decides what happens to the window.
    event->ignore();
    m_dialog.onCancel();
}

void DialogHost::paintEvent(QPaintEvent*) {
    QPainter qPainter(this);
    NativePainter native{qPainter, &m_layered};
    // The dialog's drawing has to lie between beginPaint and endPaint, while qPainter is still
    // active.
    m_layered.beginPaint(qPainter);
    Painter painter(native);
    m_dialog.onPaint(painter);
    m_layered.endPaint(qPainter);
}

void DialogHost::mousePressEvent(QMouseEvent* event) {
    // Other buttons go no further: the event stays accepted, so a parent widget does not get it
    // either.
    if (event->button() == Qt::LeftButton)
        m_dialog.onLeftButtonDown(positionOf(*event));
}

void DialogHost::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no button of its own, so the held ones are asked for.
    m_dialog.onPointerMove(positionOf(*event), event->buttons().testFlag(Qt::LeftButton));
}

void DialogHost::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_dialog.onLeftButtonUp(positionOf(*event));
}

} // namespace platform
