#pragma once

#include "platform/services.h"

#include <QHash>
#include <QStringList>

// Test-only: a MediaControl that plays nothing and records every command string in order.
//
// Replies are scripted per exact command (SetReply); any other command gets DefaultReply() ({0, ""} unless set).
class FakeMediaControl : public platform::MediaControl
{
public:
    platform::MediaReply SendString(const QString& command) override;

    const QStringList& Commands() const { return m_commands; }
    void ClearCommands() { m_commands.clear(); }
    void SetReply(const QString& command, const platform::MediaReply& reply) { m_replies.insert(command, reply); }
    void SetDefaultReply(const platform::MediaReply& reply) { m_defaultReply = reply; }

private:
    QStringList m_commands;
    QHash<QString, platform::MediaReply> m_replies;
    platform::MediaReply m_defaultReply;
};
