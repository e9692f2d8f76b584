#include "platform/ProgramName.h"

namespace platform {

std::string programNameOf(std::string_view path) {
    const std::size_t folderEnd = path.find_last_of("\\/");
    if (folderEnd != std::string_view::npos)
        path.remove_prefix(folderEnd + 1);
    // A leading dot names a hidden file, not an extension.
    const std::size_t extension = path.rfind('.');
    if (extension != std::string_view::npos && extension > 0)
        path = path.substr(0, extension);
    return std::string(path);
}

} // namespace platform
