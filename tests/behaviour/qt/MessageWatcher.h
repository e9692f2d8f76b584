#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "../Driver.h"

// Answers every message box as it appears and records what it showed, together with what
// the test wants to know about the moment it appeared.
class MessageWatcher : public QObject {
public:
    MessageWatcher();
    ~MessageWatcher() override;

    // Called while each box is shown; its answer is stored with the message.
    void recordContext(std::function<std::string()> context) { m_context = std::move(context); }

    const std::vector<behaviour::Message>& messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<behaviour::Message> m_messages;
    std::function<std::string()> m_context;
};
