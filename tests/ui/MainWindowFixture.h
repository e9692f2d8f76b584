#pragma once

#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>

#include "MessageWatcher.h"
#include "app/CAboutDlg.h"
#include "app/CButtonST.h"
#include "app/CVelkCalcDlg.h"
#include "platform/TabControl.h"

// The main window with its four pages, every message box answered and recorded.
class MainWindowFixture {
public:
    MainWindowFixture() { m_window.createWindow(nullptr); }

    // Shows the window and waits until it is the active one.
    bool show() {
        m_window.show();
        m_window.activateWindow();
        return QTest::qWaitForWindowActive(&m_window);
    }

    // Runs the window modally; `script` runs once the window is active. A window still open
    // when the script is done is closed, so the run always ends. Answers the run's result.
    int runModal(std::function<void()> script) {
        QTimer::singleShot(0, &m_window, [this, script = std::move(script)] {
            if (QTest::qWaitForWindowActive(&m_window))
                script();
            if (m_window.isVisible())
                m_window.close();
        });
        return m_window.doModal();
    }

    CVelkCalcDlg& window() { return m_window; }
    MessageWatcher& messages() { return m_messages; }
    platform::TabControl& tabControl() { return *found<platform::TabControl>("tabControl"); }
    QTabBar& tabStrip() { return tabControl().tabBar(); }
    CButtonST& closeButton() { return *found<CButtonST>("closeButton"); }

    // In tab order.
    std::array<platform::Dialog*, CVelkCalcDlg::pageCount> pages() {
        return {found<DlgDistance>(), found<DlgIFOV>(), found<TriAngle>(), found<CAboutDlg>()};
    }
    platform::Dialog& page(int index) { return *pages().at(static_cast<std::size_t>(index)); }

    void clickTab(int index) {
        QTest::mouseClick(&tabStrip(), Qt::LeftButton, {}, tabStrip().tabRect(index).center());
    }

private:
    template <class Widget> Widget* found(const char* name = nullptr) {
        auto* widget = name ? m_window.findChild<Widget*>(QString::fromUtf8(name))
                            : m_window.findChild<Widget*>();
        if (!widget)
            qFatal("no such widget in the main window: %s", name ? name : "by class");
        return widget;
    }

    // Declared first so that it outlives the window: a message box must never block a test.
    MessageWatcher m_messages;
    CVelkCalcDlg m_window;
};
