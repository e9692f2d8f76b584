#pragma once

#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <utility>

#include "MessageWatcher.h"
#include "platform/ComboBox.h"

// One page shown in its own window, with every message box answered and recorded.
template <class Page> class PageFixture {
public:
    PageFixture() {
        m_page.createWindow(nullptr);
        m_page.show();
        m_page.activateWindow();
    }

    bool ready() { return QTest::qWaitForWindowActive(&m_page); }

    Page& page() { return m_page; }
    MessageWatcher& messages() { return m_messages; }

    QWidget& widget(const char* name) { return *found<QWidget>(name); }
    platform::ComboBox& box(const char* name) { return *found<platform::ComboBox>(name); }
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
        auto* widget = m_page.template findChild<Widget*>(QString::fromUtf8(name));
        if (!widget)
            qFatal("no control named %s", name);
        return widget;
    }

    // Declared first so that it outlives the page: a message box must never block a test.
    MessageWatcher m_messages;
    Page m_page;
};
