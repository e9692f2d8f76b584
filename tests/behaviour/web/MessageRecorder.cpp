/*
 * Stores the messages that the page reports through the exported function recordRaisedMessage.
 * Creating a recorder makes it the active one and destroying it leaves none, so a message reported
 * while no recorder lives is dropped. The context function runs as the message is stored, and
 * without one the context stays empty.
 */
#include "MessageRecorder.h"

#include <emscripten/bind.h>

#include "platform/web/Boundary.h"

namespace {

// The recorder that hears of messages now; the harness's page tells it of each one raised.
MessageRecorder*& activeRecorder() {
    static MessageRecorder* recorder = nullptr;
    return recorder;
}

void recordRaisedMessage(std::string text, std::string caption, int icon) {
    if (MessageRecorder* recorder = activeRecorder())
        recorder->record(std::move(text), std::move(caption),
                         icon == static_cast<int>(platform::web::MessageIcon::Warning));
}

} // namespace

EMSCRIPTEN_BINDINGS(message_recorder) {
    emscripten::function("recordRaisedMessage", &recordRaisedMessage);
}

MessageRecorder::MessageRecorder() {
    activeRecorder() = this;
}

MessageRecorder::~MessageRecorder() {
    activeRecorder() = nullptr;
}

void MessageRecorder::record(std::string text, std::string caption, bool warning) {
    m_messages.push_back({std::move(text), std::move(caption),
                          warning ? behaviour::MessageIcon::Warning : behaviour::MessageIcon::Other,
                          m_context ? m_context() : std::string()});
}
