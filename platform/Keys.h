#pragma once

namespace platform {

// The keys a dialog manager turns into its OK and Cancel commands; every other key is Other.
enum class Key { Enter, Escape, Other };

inline bool isEnterOrEscape(Key key) {
    return key == Key::Enter || key == Key::Escape;
}

} // namespace platform
