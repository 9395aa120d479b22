/*
 * Turns each shell call into an entry in one list through Record, which hands back the same preset
 * result whatever the call was.
 */
#include "tests/support/FakeSystemShell.h"

bool FakeSystemShell::OpenWithDefaultAction(const QString& path, const QString& workingFolder)
{
    return Record(QStringLiteral("OpenWithDefaultAction"), { path, workingFolder });
}

bool FakeSystemShell::BrowseFolder(const QString& folder)
{
    return Record(QStringLiteral("BrowseFolder"), { folder });
}

bool FakeSystemShell::EditText(const QString& file)
{
    return Record(QStringLiteral("EditText"), { file });
}

void FakeSystemShell::OpenUrl(const QString& url, QObject*, std::function<void(bool opened)> done)
{
    // The callback runs inside this call, after the entry is made; the context object plays no
    // part.
    done(Record(QStringLiteral("OpenUrl"), { url }));
}

bool FakeSystemShell::StartProcess(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    // The folder takes the last place even when empty, so two arguments make four entries.
    return Record(QStringLiteral("StartProcess"), QStringList{ program } + arguments + QStringList{ workingFolder });
}

bool FakeSystemShell::Record(const QString& method, const QStringList& arguments)
{
    m_calls.append({ method, arguments });
    return m_result;
}
