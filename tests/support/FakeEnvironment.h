#pragma once

#include "platform/services.h"

// Test-only: an Environment with a settable screen (1024 x 768 unless set) and a settable clock that only moves
// when told (1 January 2005, 12:00:00 local time unless set).
class FakeEnvironment : public platform::Environment
{
public:
    QSize ScreenSize() const override { return m_screen; }
    QDateTime Now() const override { return m_now; }

    void SetScreenSize(const QSize& size) { m_screen = size; }
    void SetNow(const QDateTime& now) { m_now = now; }
    void Advance(int seconds) { m_now = m_now.addSecs(seconds); }

private:
    QSize m_screen{ 1024, 768 };
    QDateTime m_now{ QDate(2005, 1, 1), QTime(12, 0, 0) };
};
