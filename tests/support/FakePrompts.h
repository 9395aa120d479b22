#pragma once

#include "platform/services.h"

#include <QColor>
#include <QList>
#include <QString>
#include <deque>
#include <optional>
#include <variant>

// Test-only: Prompts answered from a queue of scripted answers, recording every prompt.
//
// Queue one answer per expected prompt, in order: QueueAnswer for Message, QueueFile for OpenFile, SaveFile and
// PickFolder (an empty name is a cancel), QueueColor for PickColor (nullopt is a cancel). A prompt that finds
// the queue empty, or an answer of the wrong kind at its head, fails the running QtTest function and is
// answered as cancelled (Cancel or No, an empty name, no colour); it is recorded all the same.
class FakePrompts : public platform::Prompts
{
public:
    struct Prompt
    {
        QString kind; // "Message", "OpenFile", "SaveFile", "PickFolder" or "PickColor"
        QString text; // message text (Message only)
        QString caption;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        QString folder;
        QString filter;
        QString defaultSuffix;
        QColor initialColor;
    };

    void QueueAnswer(Answer answer) { m_queue.emplace_back(answer); }
    void QueueFile(const QString& name) { m_queue.emplace_back(name); }
    void QueueColor(std::optional<QColor> color) { m_queue.emplace_back(color); }

    const QList<Prompt>& Recorded() const { return m_prompts; }
    // Answers still queued: a test that expects every scripted prompt to have happened checks this is 0.
    int PendingAnswers() const { return static_cast<int>(m_queue.size()); }
    // Prompts that found no fitting answer.
    int UnexpectedCount() const { return m_unexpected; }

    Answer Message(QWidget* parent, const QString& text, const QString& caption, Buttons buttons, Icon icon) override;
    QString OpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
    QString SaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                     const QString& defaultSuffix) override;
    QString PickFolder(QWidget* parent, const QString& caption, const QString& folder) override;
    std::optional<QColor> PickColor(QWidget* parent, const QColor& initial) override;

private:
    using Scripted = std::variant<Answer, QString, std::optional<QColor>>;

    template <typename T> std::optional<T> Take(const Prompt& prompt);
    void Fail(const Prompt& prompt, const char* why);

    std::deque<Scripted> m_queue;
    QList<Prompt> m_prompts;
    int m_unexpected = 0;
};
