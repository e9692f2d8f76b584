#include <gtest/gtest.h>

#include "platform/win32/RoundRectShape.h"
#include "platform/win32/WindowStyle.h"

namespace {

// A borderless top-level window, so that its window and client coordinates are the same, as
// the program's main window's are.
class RoundRectShapeTest : public testing::Test {
protected:
    void SetUp() override {
        m_window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override { DestroyWindow(m_window); }

    // The window rescaled as the dialog manager does it for a screen of another resolution.
    void resizeClient(int width, int height) {
        SetWindowPos(m_window, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    bool shapeIs(int left, int top, int right, int bottom, int ellipseWidth,
                 int ellipseHeight) const {
        const HRGN actual = CreateRectRgn(0, 0, 0, 0);
        const HRGN expected =
            CreateRoundRectRgn(left, top, right, bottom, ellipseWidth, ellipseHeight);
        // The same pixels, however the system splits them into rectangles.
        const bool equal = GetWindowRgn(m_window, actual) != ERROR &&
                           CombineRgn(actual, actual, expected, RGN_XOR) == NULLREGION;
        DeleteObject(actual);
        DeleteObject(expected);
        return equal;
    }

    bool hasShape() const {
        const HRGN region = CreateRectRgn(0, 0, 0, 0);
        const int kind = GetWindowRgn(m_window, region);
        DeleteObject(region);
        return kind != ERROR;
    }

    HWND m_window = nullptr;
    platform::RoundRectShape m_shape;
};

TEST_F(RoundRectShapeTest, FollowsTheWindowToAnotherResolution) {
    const int dpi = platform::dpiOf(m_window);
    m_shape.set(m_window, {10, 5, 170, 85}, {20, 20});
    ASSERT_TRUE(shapeIs(10, 5, 180, 90, 20, 20));

    // Half as large again: the rectangle with the client area, the corners with the resolution.
    resizeClient(300, 150);
    m_shape.followDpiChange(m_window, dpi * 3 / 2);
    EXPECT_TRUE(shapeIs(15, 8, 270, 136, 30, 30));

    // And back.
    resizeClient(200, 100);
    m_shape.followDpiChange(m_window, dpi);
    EXPECT_TRUE(shapeIs(10, 5, 180, 90, 20, 20));
}

TEST_F(RoundRectShapeTest, CornersAfterSeveralChangesAreThoseOfTheLastResolution) {
    const int dpi = platform::dpiOf(m_window);
    m_shape.set(m_window, {0, 0, 200, 100}, {50, 50});
    // 62.5 rounds up at 5/4; scaled on from there, 63 would come to 76 at 3/2 instead of 75.
    resizeClient(250, 125);
    m_shape.followDpiChange(m_window, dpi * 5 / 4);
    resizeClient(300, 150);
    m_shape.followDpiChange(m_window, dpi * 3 / 2);
    EXPECT_TRUE(shapeIs(0, 0, 300, 150, 75, 75));
}

TEST_F(RoundRectShapeTest, KeepsItsShapeAtTheSameResolution) {
    const int dpi = platform::dpiOf(m_window);
    m_shape.set(m_window, {0, 0, 200, 100}, {20, 20});
    resizeClient(300, 150);
    m_shape.followDpiChange(m_window, dpi);
    EXPECT_TRUE(shapeIs(0, 0, 200, 100, 20, 20));
}

TEST_F(RoundRectShapeTest, GivesNoShapeToAWindowThatHadNone) {
    resizeClient(300, 150);
    m_shape.followDpiChange(m_window, platform::dpiOf(m_window) * 2);
    EXPECT_FALSE(hasShape());
}

} // namespace
