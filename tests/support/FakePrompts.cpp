/*
 * Answers all kinds of prompt from one shared queue, so answers must be queued in the order the
 * prompts will come, across kinds. Each override copies its arguments, except the parent, into a
 * Prompt and passes it to Take, which records it and removes the front answer if its type fits.
 * Otherwise Fail marks the test as failed and the override returns its own cancel value, so the
 * code under test runs on.
 */
#include "tests/support/FakePrompts.h"

#include <QTest>

template <typename T> std::optional<T> FakePrompts::Take(const Prompt& prompt)
{
    m_prompts.append(prompt);
    if (m_queue.empty()) {
        Fail(prompt, "no answer queued");
        return std::nullopt;
    }
    // An answer of another kind stays at the front: a file name met by a Message prompt is still
    // there for the next OpenFile.
    if (!std::holds_alternative<T>(m_queue.front())) {
        Fail(prompt, "the queued answer is of another kind");
        return std::nullopt;
    }
    // Copied out first, because pop_front destroys the element.
    T value = std::get<T>(m_queue.front());
    m_queue.pop_front();
    return value;
}

void FakePrompts::Fail(const Prompt& prompt, const char* why)
{
    ++m_unexpected;
    // All four values go in through one arg call, so a "%1" inside a caption or text is not taken
    // for a place marker.
    const QByteArray message = QStringLiteral("Unexpected %1 prompt (%2): caption \"%3\", text \"%4\"")
                                   .arg(prompt.kind, QLatin1String(why), prompt.caption, prompt.text)
                                   .toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

platform::Prompts::Answer FakePrompts::Message(QWidget*, const QString& text, const QString& caption, Buttons buttons,
                                               Icon icon)
{
    Prompt prompt;
    prompt.kind = QStringLiteral("Message");
    prompt.text = text;
    prompt.caption = caption;
    prompt.buttons = buttons;
    prompt.icon = icon;
    if (const auto answer = Take<Answer>(prompt))
        return *answer;
    // A Yes/No box has no Cancel to return, so No stands in for it.
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

int FakePrompts::Choose(QWidget*, const QString& text, const QString& caption, const QStringList& choices, Icon icon)
{
    Prompt prompt;
    prompt.kind = QStringLiteral("Choose");
    prompt.text = text;
    prompt.caption = caption;
    prompt.icon = icon;
    prompt.choices = choices;
    if (const auto choice = Take<Choice>(prompt))
        return choice->index;
    // Three choices give index 2; an empty list gives -1.
    return int(choices.size()) - 1;
}

QString FakePrompts::OpenFile(QWidget*, const QString& caption, const QString& folder, const QString& filter)
{
    return TakeFileToOpen(caption, folder, filter, false);
}

QString FakePrompts::OpenFileAnyName(QWidget*, const QString& caption, const QString& folder, const QString& filter)
{
    return TakeFileToOpen(caption, folder, filter, true);
}

// Both ways of opening a file are recorded as "OpenFile" and differ only in anyName.
QString FakePrompts::TakeFileToOpen(const QString& caption, const QString& folder, const QString& filter, bool anyName)
{
    Prompt prompt;
    prompt.kind = QStringLiteral("OpenFile");
    prompt.caption = caption;
    prompt.folder = folder;
    prompt.filter = filter;
    prompt.anyName = anyName;
    // A queued cancel and a missing answer both come back as an empty name; only the latter raises
    // UnexpectedCount.
    return Take<QString>(prompt).value_or(QString());
}

QString FakePrompts::SaveFile(QWidget*, const QString& caption, const QString& folder, const QString& filter,
                              const QString& defaultSuffix)
{
    Prompt prompt;
    prompt.kind = QStringLiteral("SaveFile");
    prompt.caption = caption;
    prompt.folder = folder;
    prompt.filter = filter;
    prompt.defaultSuffix = defaultSuffix;
    return Take<QString>(prompt).value_or(QString());
}

QString FakePrompts::PickFolder(QWidget*, const QString& caption, const QString& folder)
{
    Prompt prompt;
    prompt.kind = QStringLiteral("PickFolder");
    prompt.caption = caption;
    prompt.folder = folder;
    return Take<QString>(prompt).value_or(QString());
}

std::optional<QColor> FakePrompts::PickColor(QWidget*, const QColor& initial)
{
    Prompt prompt;
    prompt.kind = QStringLiteral("PickColor");
    prompt.initialColor = initial;
    // The outer optional tells whether a fitting answer was found, the inner one is the queued
    // colour or cancel; both empty cases end as nullopt.
    return Take<std::optional<QColor>>(prompt).value_or(std::nullopt);
}
