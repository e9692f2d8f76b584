#pragma once

#include <cstdint>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;

    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    friend bool operator==(Size, Size) = default;
};

// Pixels; `left` and `top` included, `left + width` and `top + height` not.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    static Rect at(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, size.width, size.height};
    }

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    Point topLeft() const { return {left, top}; }
    Size size() const { return {width, height}; }
    // The same rectangle with every edge moved `inset` pixels inwards.
    Rect inset(int by) const { return {left + by, top + by, width - 2 * by, height - 2 * by}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where the pointer is, in the window's client coordinates and on the screen, as the platform
// reported it with the input: a window that moves meanwhile does not change it.
struct PointerPosition {
    Point client;
    Point screen;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(Colour, Colour) = default;
};

} // namespace platform
