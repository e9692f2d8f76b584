/*
 * Carries out the tests' actions on real Qt widgets and translates between them and the platform's
 * control handles. Input methods first call returnToWindow(), then send events through Qt Test or
 * the user functions; queries read the widget directly. The window last given to show() or
 * runModal() is remembered, both to make it active again and to find its focus while a message box
 * is in the way. Message texts come from the watcher, which works on its own as boxes appear.
 */
#include "QtDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStringDecoder>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "UserActions.h"
#include "platform/qt/DialogWindow.h"
#include "platform/qt/Native.h"
#include "platform/qt/TabControl.h"

namespace behaviour {
namespace {

// Stops the whole run on a handle without a widget, so callers can use the reference unchecked.
QWidget& widget(platform::Control control) {
    QWidget* widget = platform::widgetOf(control);
    if (!widget)
        qFatal("no such control");
    return *widget;
}

// Accepts a combo box or a plain line edit. A combo box must be editable, since only then does it
// have an edit field to return.
QLineEdit& editOf(platform::Control field) {
    QWidget& shown = widget(field);
    if (auto* box = qobject_cast<QComboBox*>(&shown))
        return *box->lineEdit();
    return *qobject_cast<QLineEdit*>(&shown);
}

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

KeyPress keyPressOf(Key key) {
    switch (key) {
    case Key::Return:
        return {Qt::Key_Return, Qt::NoModifier};
    case Key::KeypadEnter:
        return {Qt::Key_Enter, Qt::KeypadModifier};
    case Key::Escape:
        return {Qt::Key_Escape, Qt::NoModifier};
    case Key::Tab:
        return {Qt::Key_Tab, Qt::NoModifier};
    // Qt reports Shift+Tab as a key of its own, with the Shift modifier still set.
    case Key::Backtab:
        return {Qt::Key_Backtab, Qt::ShiftModifier};
    case Key::Backspace:
        return {Qt::Key_Backspace, Qt::NoModifier};
    case Key::Up:
        return {Qt::Key_Up, Qt::NoModifier};
    case Key::Down:
        return {Qt::Key_Down, Qt::NoModifier};
    }
    return {Qt::Key_unknown, Qt::NoModifier};
}

// Every character of the text, a leading byte order mark included.
QString textOf(std::string_view text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

platform::Rect rectOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The control of its dialog that is the widget or holds it, else the dialog's own window.
platform::Control templateControlOf(QWidget* focus) {
    platform::DialogWindow* host = platform::DialogWindow::owning(focus);
    if (!host)
        return platform::controlOf(focus);
    // The focus may sit in a part of a control, such as the edit field inside a combo box, so
    // ancestors count as a match and the combo box is reported. Controls with id -1 cannot be
    // looked up and are passed over.
    for (const platform::ControlTemplate& control : host->dialogTemplate().controls) {
        QWidget* candidate =
            control.id == -1 ? nullptr : platform::widgetOf(host->control(control.id));
        if (candidate && (candidate == focus || candidate->isAncestorOf(focus)))
            return platform::controlOf(candidate);
    }
    return platform::controlOf(host);
}

} // namespace

void QtDriver::inWindowThread(const std::function<void()>& work) {
    // The tests and the widgets share one thread here, so the work runs at once and is finished on
    // return.
    work();
}

bool QtDriver::show(platform::Dialog& dialog) {
    // A dialog is created only once, so one that was dismissed can be shown again.
    if (!dialog.created())
        dialog.create();
    QWidget& shown = platform::widgetOf(dialog);
    m_window = &shown;
    shown.show();
    shown.activateWindow();
    // Becomes false if the window is not active within Qt Test's waiting time; simulated keys and
    // focus checks depend on an active window.
    return QTest::qWaitForWindowActive(&shown);
}

void QtDriver::dismiss(platform::Dialog& dialog) {
    platform::widgetOf(dialog).hide();
}

int QtDriver::runModal(platform::Dialog& dialog, const std::function<void()>& script) {
    QWidget& shown = platform::widgetOf(dialog);
    m_window = &shown;
    // Queued before doModal(), which blocks until the dialog ends; the timer then fires inside the
    // dialog's own event loop. The captured references stay valid because this function is still
    // waiting there.
    QTimer::singleShot(0, &shown, [&shown, &script] {
        if (QTest::qWaitForWindowActive(&shown))
            script();
        // Runs even if the window never became active and the script was skipped, as doModal()
        // would otherwise go on waiting.
        if (shown.isVisible())
            shown.close();
    });
    return dialog.doModal();
}

void QtDriver::click(platform::Control control) {
    returnToWindow();
    user::click(widget(control));
}

void QtDriver::typeOver(platform::Control field, std::string_view text) {
    returnToWindow();
    user::typeOver(widget(field), textOf(text));
}

void QtDriver::enterOver(platform::Control field, std::string_view text) {
    returnToWindow();
    user::pasteOver(widget(field), textOf(text));
}

std::string QtDriver::keptOfPaste(std::string_view text) {
    // This driver expects a paste to keep the text whole, so nothing is cut or replaced.
    return std::string(text);
}

void QtDriver::chooseItem(platform::ComboBox box, int index) {
    returnToWindow();
    user::chooseItem(*qobject_cast<QComboBox*>(&widget(box)), index);
}

void QtDriver::pressKey(platform::Control control, Key key) {
    returnToWindow();
    QWidget& target = widget(control);
    if (target.isEnabled())
        target.setFocus(Qt::OtherFocusReason);
    // Asked for again after setFocus(), because the focus may be elsewhere than on the target: a
    // disabled control is never given it. The key goes to the widget that has the focus, or to the
    // window if none has.
    QWidget* focus = QApplication::focusWidget();
    const KeyPress press = keyPressOf(key);
    QTest::keyClick(focus ? focus : target.window(), press.key, press.modifiers);
}

void QtDriver::clickTab(platform::TabControl tabs, int index) {
    returnToWindow();
    // The cast is unchecked, so the handle must belong to a tab control.
    QTabBar& strip = static_cast<platform::TabControlWidget&>(widget(tabs)).tabBar();
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(index).center());
}

void QtDriver::requestClose(platform::Dialog& dialog) {
    // Sends a close event as the window's frame would, whereas dismiss() only hides the window.
    platform::widgetOf(dialog).close();
}

platform::Control QtDriver::focused() {
    QWidget* focus = QApplication::focusWidget();
    // While a message box is up or after it has closed, the window keeps the widget that gets
    // the focus back when the window is active again.
    if ((!focus || qobject_cast<QMessageBox*>(focus->window())) && m_window)
        focus = m_window->focusWidget();
    // Without any focus the result is an empty control, not a failure.
    return focus ? templateControlOf(focus) : platform::Control();
}

bool QtDriver::isShown(platform::Control control) {
    // Qt counts a widget as visible only if its parents are too, so a control on a hidden page is
    // reported as not shown.
    return widget(control).isVisible();
}

bool QtDriver::isEnabled(platform::Control control) {
    return widget(control).isEnabled();
}

bool QtDriver::isListShown(platform::ComboBox box) {
    return qobject_cast<QComboBox*>(&widget(box))->view()->isVisible();
}

std::string QtDriver::selectedText(platform::Control field) {
    return editOf(field).selectedText().toStdString();
}

int QtDriver::lengthLimit(platform::Control field) {
    return editOf(field).maxLength();
}

std::vector<std::string> QtDriver::tabTexts(platform::TabControl tabs) {
    const QTabBar& bar = static_cast<platform::TabControlWidget&>(widget(tabs)).tabBar();
    std::vector<std::string> texts;
    for (int i = 0; i < bar.count(); ++i)
        texts.push_back(bar.tabText(i).toStdString());
    return texts;
}

platform::Control QtDriver::parent(platform::Control control) {
    return platform::controlOf(widget(control).parentWidget());
}

platform::Rect QtDriver::geometry(platform::Control control) {
    // Relative to the parent for a child widget, and in screen coordinates without the frame for a
    // window.
    return rectOf(widget(control).geometry());
}

std::vector<platform::Rect> QtDriver::placesOfShownChildren(platform::Control control) {
    std::vector<platform::Rect> places;
    // Limited to direct children, because the places of deeper ones would be relative to another
    // widget.
    for (const QWidget* child :
         widget(control).findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            places.push_back(rectOf(child->geometry()));
    }
    return places;
}

platform::Rect QtDriver::workArea() {
    return rectOf(QGuiApplication::primaryScreen()->availableGeometry());
}

std::string QtDriver::clipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtDriver::returnToWindow() {
    // Nothing is done before a window has been shown, after it was hidden or destroyed, or while
    // it is already active.
    if (!m_window || !m_window->isVisible() || m_window->isActiveWindow())
        return;
    m_window->activateWindow();
    // Ends the run here, since later input would miss its target and fail in ways that are hard to
    // trace.
    if (!QTest::qWaitForWindowActive(m_window))
        qFatal("the window does not become active again");
}

std::vector<Message> QtDriver::messages() {
    return m_messages.messages();
}

void QtDriver::clearMessages() {
    m_messages.clear();
}

void QtDriver::recordContext(std::function<std::string()> context) {
    m_messages.recordContext(std::move(context));
}

} // namespace behaviour
