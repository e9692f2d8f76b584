#pragma once

#include <cstdint>
#include <emscripten/val.h>

namespace platform::web {

// The page's controls, made and driven through the scripts in page/; looked up once, as every
// call to the page goes through it.
inline const emscripten::val& ui() {
    static const emscripten::val page = emscripten::val::module_property("velkcalcUi");
    return page;
}

// How the page's scripts name one of the program's objects when they call back.
template <class T> emscripten::val token(T* object) {
    return emscripten::val(reinterpret_cast<std::uintptr_t>(object));
}

} // namespace platform::web
