#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../Driver.h"

// Records each message as the code raises it, with what the test's context function tells at
// that moment: on the web the code goes on at once, and the box waits for its answer.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<behaviour::Message>& messages() const { return m_messages; }
    void clear() { m_messages.clear(); }
    void recordContext(std::function<std::string()> context) { m_context = std::move(context); }
    void record(std::string text, std::string caption, bool warning);

private:
    std::vector<behaviour::Message> m_messages;
    std::function<std::string()> m_context;
};
