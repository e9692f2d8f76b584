/*
 * Creates the main window for a Qt test and hands out its widgets by reference. The constructor
 * creates the window but does not show it; show() does, and its result tells whether the window
 * became active in time. The named widgets are looked up anew on each call.
 */
#pragma once

#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <array>

#include "app/MainWindow.h"
#include "platform/qt/Native.h"
#include "platform/qt/TabControl.h"

// The main window with its four pages.
class MainWindowFixture {
public:
    MainWindowFixture() : m_shown(platform::widgetOf(m_window)) { m_window.create(); }

    // Shows the window and waits until it is the active one.
    bool show() {
        m_shown.show();
        m_shown.activateWindow();
        return QTest::qWaitForWindowActive(&m_shown);
    }

    app::MainWindow& dialog() { return m_window; }
    QWidget& window() { return m_shown; }
    platform::TabControlWidget& tabControl() {
        return *found<platform::TabControlWidget>("tabControl");
    }
    QTabBar& tabStrip() { return tabControl().tabBar(); }
    QPushButton& closeButton() { return *found<QPushButton>("closeButton"); }

    // In tab order.
    std::array<QWidget*, app::MainWindow::pageCount> pages() {
        std::array<QWidget*, app::MainWindow::pageCount> widgets{};
        for (int i = 0; i < app::MainWindow::pageCount; ++i)
            widgets.at(static_cast<std::size_t>(i)) = &platform::widgetOf(m_window.page(i));
        return widgets;
    }
    QWidget& page(int index) { return *pages().at(static_cast<std::size_t>(index)); }

    void clickTab(int index) {
        QTest::mouseClick(&tabStrip(), Qt::LeftButton, {}, tabStrip().tabRect(index).center());
    }

private:
    // qFatal ends the program, so callers can dereference the result unchecked. A widget of
    // another class under the same name counts as missing.
    template <class Widget> Widget* found(const char* name) {
        auto* widget = m_shown.findChild<Widget*>(QString::fromUtf8(name));
        if (!widget)
            qFatal("no such widget in the main window: %s", name);
        return widget;
    }

    app::MainWindow m_window;
    // Must stay declared below m_window: members are initialised in declaration order, and this
    // one is bound through the window.
    QWidget& m_shown;
};
