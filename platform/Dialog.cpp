#include "platform/Dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "platform/ComboBox.h"
#include "platform/DialogUnits.h"
#include "platform/Fonts.h"
#include "platform/Icons.h"
#include "platform/TabControl.h"

namespace platform {

namespace {

bool has(unsigned styles, unsigned flag) { return (styles & flag) != 0; }

QWidget* makeWidget(const ControlTemplate& control, QWidget* parent)
{
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::ComboBox:
        return new ComboBox(parent);
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setReadOnly(has(control.styles, style::readOnly));
        edit->setFrame(has(control.styles, style::border));
        return edit;
    }
    case ControlKind::Static: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::StaticIcon: {
        auto* label = new QLabel(parent);
        label->setPixmap(loadIcon(control.text).pixmap(standardIconSize()));
        return label;
    }
    case ControlKind::TabControl:
        return new TabControl(parent);
    }
    return nullptr;
}

// Template widths were chosen for another face, so a one-line caption grows to show all of
// its text instead of wrapping or being cut; a text with line breaks of its own wraps within
// its template width.
void fitToText(QLabel& label)
{
    const bool oneLine = !label.text().contains(QLatin1Char('\n'));
    label.setWordWrap(!oneLine);
    if (!oneLine)
        return;
    const int textWidth = QFontMetrics(label.font()).horizontalAdvance(label.text());
    if (textWidth > label.width())
        label.resize(textWidth + 1, label.height());
}

} // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate) : m_template(dialogTemplate)
{
    installFontSubstitutions();
    m_font = templateFont(m_template.font);
}

void Dialog::createWindow(QWidget* parent)
{
    m_created = true;
    setParent(parent, parent ? Qt::Widget : Qt::Window);
    // A child dialog waits, hidden, until its owner shows it.
    if (parent)
        hide();
    setFont(m_font);
    const DialogUnits units(m_font);
    resize(units.toPixelsX(m_template.width), units.toPixelsY(m_template.height));

    std::vector<std::pair<QLabel*, int>> captions;
    for (const ControlTemplate& control : m_template.controls) {
        QWidget* widget = makeControl(control, this);
        widget->setObjectName(QString::fromUtf8(control.name));
        widget->setGeometry(units.toPixels(control.x, control.y, control.width, control.height));
        if (control.kind == ControlKind::ComboBox) {
            // The template's height includes the dropped list; the closed box is as high as
            // its font needs.
            widget->resize(widget->width(), widget->sizeHint().height());
        }
        if (control.kind == ControlKind::Static && !has(control.styles, style::clipText))
            fitToText(*static_cast<QLabel*>(widget));
        if (control.kind == ControlKind::StaticIcon)
            widget->resize(standardIconSize());
        widget->setFocusPolicy(has(control.styles, style::tabStop) ? Qt::StrongFocus : Qt::NoFocus);
        widget->setEnabled(!has(control.styles, style::disabled));
        widget->setVisible(has(control.styles, style::visible));
        m_controlsInOrder.push_back(widget);
        if (control.id != -1)
            m_controls.emplace(control.id, widget);
        if (control.buddyId != 0)
            captions.emplace_back(static_cast<QLabel*>(widget), control.buddyId);
    }
    for (const auto& [caption, buddyId] : captions)
        caption->setBuddy(control(buddyId));

    watchKeysOf(this);
    if (onInitDialog())
        takeFocus();
}

int Dialog::doModal()
{
    if (!m_created)
        createWindow(nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    move(area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2));
    show();
    QEventLoop run;
    m_modalRun = &run;
    const int result = run.exec(QEventLoop::DialogExec);
    m_modalRun = nullptr;
    return result;
}

void Dialog::endDialog(int result)
{
    hide();
    if (m_modalRun)
        m_modalRun->exit(result);
}

bool Dialog::updateData(DataExchange::Direction direction)
{
    DataExchange exchange(this, direction);
    doDataExchange(exchange);
    return !exchange.failed();
}

QWidget* Dialog::control(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

bool Dialog::onInitDialog()
{
    updateData(DataExchange::Direction::Write);
    return true;
}

void Dialog::doDataExchange(DataExchange&) {}

bool Dialog::preTranslateKeyPress(const QKeyEvent&) { return false; }

void Dialog::onCancel() { endDialog(Cancel); }

QWidget* Dialog::makeControl(const ControlTemplate& control, QWidget* parent)
{
    return makeWidget(control, parent);
}

bool Dialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && preTranslateKeyPress(static_cast<QKeyEvent&>(*event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void Dialog::watchKeysOf(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    // Closing is the Cancel command's business: it decides what happens to the window.
    event->ignore();
    onCancel();
}

void Dialog::takeFocus()
{
    for (QWidget* widget : m_controlsInOrder) {
        if (widget->focusPolicy() != Qt::NoFocus && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

} // namespace platform
