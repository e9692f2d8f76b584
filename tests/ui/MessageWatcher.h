#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

// Answers every message box as it appears and records what it showed, together with what
// the test wants to know about the moment it appeared.
class MessageWatcher : public QObject {
public:
    struct Message {
        QString text;
        QString caption;
        QMessageBox::Icon icon;
        QString context;
    };

    MessageWatcher();
    ~MessageWatcher() override;

    // Called while each box is shown; its answer is stored with the message.
    void recordContext(std::function<QString()> context) { m_context = std::move(context); }

    const std::vector<Message>& messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<Message> m_messages;
    std::function<QString()> m_context;
};
