#pragma once

#include <memory>

namespace platform {

struct ApplicationData;

// The platform's side of the program's life: the toolkit or the common controls set up before
// the first window, and torn down after the last. One per program.
class Application {
public:
    explicit Application(char* programPath);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    std::unique_ptr<ApplicationData> m_data;
};

} // namespace platform
