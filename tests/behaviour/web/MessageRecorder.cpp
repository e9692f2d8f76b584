#include "MessageRecorder.h"

#include "platform/web/TestHooks.h"

MessageRecorder::MessageRecorder() {
    platform::web::observeMessages([this](const platform::web::RaisedMessage& raised) {
        m_messages.push_back({raised.text, raised.caption,
                              raised.icon == platform::MessageIcon::Warning
                                  ? behaviour::MessageIcon::Warning
                                  : behaviour::MessageIcon::Other,
                              m_context ? m_context() : std::string()});
    });
}

MessageRecorder::~MessageRecorder() {
    platform::web::observeMessages({});
}
