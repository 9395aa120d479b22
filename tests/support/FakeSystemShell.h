#pragma once

#include "platform/services.h"

#include <QList>
#include <QString>
#include <QStringList>

// Test-only: a SystemShell that starts nothing and records every call in order.
//
// Each call is kept as its method name and its arguments as given (paths unresolved), so tests can compare the
// exact path and working folder a window asked for. Every call answers with Result() (true unless set).
class FakeSystemShell : public platform::SystemShell
{
public:
    struct Call
    {
        QString method; // "OpenWithDefaultAction", "BrowseFolder", "EditText", "OpenUrl" or "StartProcess"
        QStringList arguments;
        bool operator==(const Call&) const = default;
    };

    bool OpenWithDefaultAction(const QString& path, const QString& workingFolder) override;
    bool BrowseFolder(const QString& folder) override;
    bool EditText(const QString& file) override;
    // Answers done with Result() before it returns.
    void OpenUrl(const QString& url, QObject* context, std::function<void(bool opened)> done) override;
    // Recorded as program, then the arguments, then the working folder.
    bool StartProcess(const QString& program, const QStringList& arguments, const QString& workingFolder) override;

    const QList<Call>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    void SetResult(bool result) { m_result = result; }

private:
    bool Record(const QString& method, const QStringList& arguments);

    QList<Call> m_calls;
    bool m_result = true;
};
