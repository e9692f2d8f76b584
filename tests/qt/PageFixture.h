#pragma once

#include <QTest>
#include <QWidget>

#include "platform/qt/Native.h"

// One page shown in its own window, its widgets found by their object names.
template <class Page> class PageFixture {
public:
    PageFixture() : m_shown(platform::widgetOf(m_page)) {
        m_page.create();
        m_shown.show();
        m_shown.activateWindow();
    }

    bool ready() { return QTest::qWaitForWindowActive(&m_shown); }

    QWidget& widget(const char* name) {
        auto* widget = m_shown.template findChild<QWidget*>(QString::fromUtf8(name));
        if (!widget)
            qFatal("no control named %s", name);
        return *widget;
    }

private:
    Page m_page;
    QWidget& m_shown;
};
