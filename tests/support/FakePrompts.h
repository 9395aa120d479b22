#pragma once

#include "platform/services.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <variant>

// Test-only: Prompts answered from a queue of scripted answers, recording every prompt.
//
// Queue one answer per expected prompt, in order: QueueAnswer for Message, QueueChoice for Choose (the index of
// the button), QueueFile for OpenFile, OpenFileAnyName, SaveFile and PickFolder (an empty name is a cancel),
// QueueColor for PickColor (nullopt is a cancel). A prompt that finds
// the queue empty, or an answer of the wrong kind at its head, fails the running QtTest function and is
// answered as cancelled (Cancel or No, the last choice, an empty name, no colour); it is recorded all the same.
class FakePrompts : public platform::Prompts
{
public:
    struct Prompt
    {
        QString kind; // "Message", "Choose", "OpenFile", "SaveFile", "PickFolder" or "PickColor"
        QString text; // message text (Message only)
        QString caption;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        QString folder;
        QString filter;
        QString defaultSuffix;
        QColor initialColor;
        QStringList choices; // Choose only
        bool anyName = false; // OpenFile: a name that does not exist is taken too (OpenFileAnyName)
    };

    void QueueAnswer(Answer answer) { m_queue.emplace_back(answer); }
    void QueueChoice(int index) { m_queue.emplace_back(Choice{ index }); }
    void QueueFile(const QString& name) { m_queue.emplace_back(name); }
    void QueueColor(std::optional<QColor> color) { m_queue.emplace_back(color); }

    const QList<Prompt>& Recorded() const { return m_prompts; }
    // Answers still queued: a test that expects every scripted prompt to have happened checks this is 0.
    int PendingAnswers() const { return static_cast<int>(m_queue.size()); }
    // Prompts that found no fitting answer.
    int UnexpectedCount() const { return m_unexpected; }

    Answer Message(QWidget* parent, const QString& text, const QString& caption, Buttons buttons, Icon icon) override;
    int Choose(QWidget* parent, const QString& text, const QString& caption, const QStringList& choices,
               Icon icon) override;
    QString OpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
    QString OpenFileAnyName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override;
    QString SaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                     const QString& defaultSuffix) override;
    QString PickFolder(QWidget* parent, const QString& caption, const QString& folder) override;
    std::optional<QColor> PickColor(QWidget* parent, const QColor& initial) override;

private:
    struct Choice
    {
        int index;
    };
    using Scripted = std::variant<Answer, Choice, QString, std::optional<QColor>>;

    template <typename T> std::optional<T> Take(const Prompt& prompt);
    void Fail(const Prompt& prompt, const char* why);
    QString TakeFileToOpen(const QString& caption, const QString& folder, const QString& filter, bool anyName);

    std::deque<Scripted> m_queue;
    QList<Prompt> m_prompts;
    int m_unexpected = 0;
};
