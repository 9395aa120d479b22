/*
 * Tests of running a child program to its end, mostly with sh scripts as the children. RunOptions
 * sets how a run is bounded, cancelled and read; the returned Run tells how it ended and what it
 * printed. A timeout, a cancellation and a failed start are ends of their own, apart from a normal
 * exit with its code.
 */
#include "platform/programs.h"

#include <gtest/gtest.h>

namespace programs = platform::programs;
using End = programs::Run::End;

namespace {

programs::Run Shell(const QString& script, const programs::RunOptions& options = {})
{
    return programs::RunProgram(QStringLiteral("sh"), { QStringLiteral("-c"), script }, options);
}

TEST(PlatformPrograms, ExitStatusOutputAndErrorsComeApartUnlessMerged)
{
    const programs::Run apart = Shell(QStringLiteral("echo one; echo two >&2; exit 3"));
    EXPECT_EQ(apart.end, End::Finished);
    EXPECT_EQ(apart.exitCode, 3);
    EXPECT_EQ(apart.output, "one\n");
    EXPECT_EQ(apart.errors, "two\n");

    QStringList lines;
    programs::RunOptions merged;
    merged.mergeErrors = true;
    // Called once per line with the line end removed; with errors merged, the line from stderr
    // arrives here in its place between the others.
    merged.line = [&lines](const QString& line) { lines << line; };
    const programs::Run together = Shell(QStringLiteral("echo one; echo two >&2; printf 'three'"), merged);
    EXPECT_EQ(together.end, End::Finished);
    EXPECT_EQ(together.exitCode, 0);
    // The last line counts too, though no line end closes it.
    EXPECT_EQ(lines, (QStringList{ "one", "two", "three" }));
    EXPECT_TRUE(together.errors.isEmpty());
}

TEST(PlatformPrograms, RunsInTheCLocaleWithoutTheVariablesItMustNotSee)
{
    qputenv("LUMIRRA_PROGRAMS_TEST", "seen");
    programs::RunOptions options;
    options.unset = { QStringLiteral("LUMIRRA_PROGRAMS_TEST") };
    const programs::Run run = Shell(QStringLiteral("echo \"$LC_ALL ${LUMIRRA_PROGRAMS_TEST:-unset}\""), options);
    qunsetenv("LUMIRRA_PROGRAMS_TEST");
    EXPECT_EQ(run.output, "C unset\n");
}

TEST(PlatformPrograms, AProgramThatDoesNotEndIsEndedAtTheBoundOrWhenCancelled)
{
    programs::RunOptions bounded;
    bounded.timeoutMs = 300;
    // exec puts sleep in the place of sh, so ending that one process ends the sleep too, and no
    // grandchild is left holding the output pipe.
    const programs::Run late = Shell(QStringLiteral("echo started; exec sleep 60"), bounded);
    EXPECT_EQ(late.end, End::TimedOut);
    EXPECT_EQ(late.output, "started\n");

    int asked = 0;
    programs::RunOptions cancellable;
    // With -1 there is no time bound, which leaves the callback to end the run long before the 60
    // seconds are over.
    cancellable.timeoutMs = -1;
    cancellable.cancelled = [&asked] { return ++asked >= 3; };
    const programs::Run cancelled = Shell(QStringLiteral("exec sleep 60"), cancellable);
    EXPECT_EQ(cancelled.end, End::Cancelled);
    // The callback first answers true on its third call, and it is not asked again after that.
    EXPECT_EQ(asked, 3);
}

TEST(PlatformPrograms, AMissingProgramIsNotStarted)
{
    const programs::Run run = programs::RunProgram(QStringLiteral("/nonexistent/lumirra-no-such-program"), {});
    EXPECT_EQ(run.end, End::NotStarted);
    EXPECT_FALSE(run.startError.isEmpty());
}

} // namespace
