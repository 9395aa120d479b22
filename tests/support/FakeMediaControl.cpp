/*
 * Records each command first, then looks up its scripted or default reply.
 */
#include "tests/support/FakeMediaControl.h"

platform::MediaReply FakeMediaControl::SendString(const QString& command)
{
    m_commands.append(command);
    return m_replies.value(command, m_defaultReply);
}
