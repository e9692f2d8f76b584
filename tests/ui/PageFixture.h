#pragma once

#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <utility>

#include "MessageWatcher.h"
#include "platform/qt/ComboBoxWidget.h"
#include "platform/qt/Native.h"

// One page shown in its own window, with every message box answered and recorded.
template <class Page> class PageFixture {
public:
    PageFixture() : m_shown(platform::widgetOf(m_page)) {
        m_page.create();
        m_shown.show();
        m_shown.activateWindow();
    }

    bool ready() { return QTest::qWaitForWindowActive(&m_shown); }

    Page& page() { return m_page; }
    QWidget& pageWidget() { return m_shown; }
    MessageWatcher& messages() { return m_messages; }

    QWidget& widget(const char* name) { return *found<QWidget>(name); }
    platform::ComboBoxWidget& box(const char* name) {
        return *found<platform::ComboBoxWidget>(name);
    }
    QLineEdit& field(const char* name) { return *found<QLineEdit>(name); }
    QPushButton& button(const char* name) { return *found<QPushButton>(name); }

    // Selection and text of the named boxes, to see that nothing changed.
    QList<std::pair<int, QString>> state(std::initializer_list<const char*> names) {
        QList<std::pair<int, QString>> boxes;
        for (const char* name : names)
            boxes.append({box(name).selection(), box(name).text()});
        return boxes;
    }

private:
    template <class Widget> Widget* found(const char* name) {
        auto* widget = m_shown.template findChild<Widget*>(QString::fromUtf8(name));
        if (!widget)
            qFatal("no control named %s", name);
        return widget;
    }

    // Declared first so that it outlives the page: a message box must never block a test.
    MessageWatcher m_messages;
    Page m_page;
    QWidget& m_shown;
};
