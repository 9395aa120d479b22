/*
 * Table-driven checks of three decisions taken from a ProjectModel: which shell a test run uses,
 * which folders are searched for the kit's shell, and where publishing starts. The tests supply
 * the file facts themselves: PlanTestRun gets a lookup callback that answers from a set of paths,
 * and PublishStartsFrom gets two flags. Each table case builds a new model with MakeStartupModel,
 * sets the project path, calls the function and compares the outcome, so no state passes between
 * cases.
 */
#include "configurator/core/project_launch.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

TEST(ProjectLaunch, TheTestRunStartsTheProjectsShellOrOffersTheConfiguratorsOwn)
{
    const std::string name = ShellExecutableName();
    // The project path decides first: without one the step is NeedProjectPath and no shell is
    // named, although /tools/ holds one. With one, a shell in /disc/ wins over the one in /tools/.
    const struct
    {
        const char* name;
        std::string projectPath;
        std::set<std::string> files; // folder + name of every shell that exists
        TestRunPlan::Step step;
        std::string shell;
    } cases[] = {
        { "no project path", "", { "/tools/" + name }, TestRunPlan::Step::NeedProjectPath, "" },
        { "the project's own",
          "/disc/",
          { "/disc/" + name, "/tools/" + name },
          TestRunPlan::Step::Start,
          "/disc/" + name },
        { "only the configurator's", "/disc/", { "/tools/" + name }, TestRunPlan::Step::OfferCopy, "/tools/" + name },
        { "none at all", "/disc/", {}, TestRunPlan::Step::NoShell, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectModel model = MakeStartupModel("/tools/");
        model.ProjectPath = c.projectPath;
        // Answers with the full path when the set holds it and with an empty string for not found.
        // Folder and file are joined without a separator, so folders must arrive ending in one.
        const TestRunPlan plan = PlanTestRun(model, [&](const std::string& folder, const std::string& file) {
            return c.files.count(folder + file) ? folder + file : std::string();
        });
        EXPECT_EQ(plan.step, c.step);
        EXPECT_EQ(plan.shell, c.shell);
        // The shell always starts from the configurator's folder, and a copy goes into the project folder.
        EXPECT_EQ(plan.workingFolder, "/tools/");
        if (plan.step == TestRunPlan::Step::OfferCopy) {
            // The target is a full file path, not only the folder.
            EXPECT_EQ(plan.copyTo, "/disc/" + name);
        }
    }
}

TEST(ProjectLaunch, TheKitsShellIsTakenFromBesideTheProgramAnInstalledTreeOrTheBuildTree)
{
    const std::string name = ShellExecutableName();
#ifdef _WIN32
    // A Windows install keeps the shells beside the programs.
    const std::string installed = "/kit/bin/" + name;
#else
    const std::string installed = "/kit/lib/menuforge/" + name;
#endif
    // The search goes from the program's own folder to the installed tree and then to the shell
    // folder next to the program's. In the first case the earlier folder wins; on Windows both
    // paths are the same and the set keeps one. The last case puts shells in /kit/ and /kit/lib/,
    // which are not searched.
    const struct
    {
        const char* name;
        std::string programFolder;
        std::set<std::string> files;
        std::string shell;
    } cases[] = {
        { "beside the program (a build tree's configurator folder)",
          "/kit/bin/",
          { "/kit/bin/" + name, installed },
          "/kit/bin/" + name },
        { "an installed tree's folder of the shells", "/kit/bin/", { installed }, installed },
        { "a build tree's shell folder", "/build/configurator/", { "/build/shell/" + name }, "/build/shell/" + name },
        { "nowhere", "/kit/bin/", { "/kit/" + name, "/kit/lib/" + name }, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectModel model = MakeStartupModel(c.programFolder);
        model.ProjectPath = "/disc/";
        const TestRunPlan plan = PlanTestRun(model, [&](const std::string& folder, const std::string& file) {
            return c.files.count(folder + file) ? folder + file : std::string();
        });
        EXPECT_EQ(plan.shell, c.shell);
        // No case puts a shell into /disc/, so a shell that is found can only lead to OfferCopy.
        EXPECT_EQ(plan.step, c.shell.empty() ? TestRunPlan::Step::NoShell : TestRunPlan::Step::OfferCopy);
    }
}

TEST(ProjectLaunch, TheShellFoldersFollowTheProgramsSeparatorAndNameEachFolderOnce)
{
    const std::vector<std::string> unix = KitShellFolders("/usr/bin");
    // Stops the test before front() and back(), which are undefined on an empty vector.
    ASSERT_GE(unix.size(), 2u);
    EXPECT_EQ(unix.front(), "/usr/bin/");
    EXPECT_EQ(unix.back(), "/usr/shell/");
    // Backslashes are expected on every platform, because the separator comes from the given path
    // and not from the system running the test.
    const std::vector<std::string> windows = KitShellFolders("C:\\Kit\\bin\\");
    EXPECT_EQ(windows.front(), "C:\\Kit\\bin\\");
    EXPECT_EQ(windows.back(), "C:\\Kit\\shell\\");
    for (const std::vector<std::string>* folders : { &unix, &windows }) {
        // A set drops repeats, so equal sizes mean that no folder is listed twice.
        const std::set<std::string> distinct(folders->begin(), folders->end());
        EXPECT_EQ(distinct.size(), folders->size());
    }
#ifndef _WIN32
    EXPECT_EQ(unix, (std::vector<std::string>{ "/usr/bin/", "/usr/lib/menuforge/", "/usr/shell/" }));
#endif
}

TEST(ProjectLaunch, PublishStartsFromTheSavedFileInsideTheProjectElseFromTheProject)
{
    // The inProject flag matters only when there is a project: with an empty path an existing file
    // is used although the flag is false. An Unnamed document does not count as saved even with
    // exists set. What cannot start from a file falls back to the project folder, or to Nothing
    // without a project.
    const struct
    {
        const char* name;
        std::string projectPath;
        DocumentFile file;
        bool exists;
        bool inProject;
        PublishStart start;
    } cases[] = {
        { "saved inside the project", "/disc/", DocumentFile::Config, true, true, PublishStart::SavedFile },
        { "saved elsewhere", "/disc/", DocumentFile::Config, true, false, PublishStart::ProjectFolder },
        { "not saved yet", "/disc/", DocumentFile::Config, false, true, PublishStart::ProjectFolder },
        { "never named, with a project", "/disc/", DocumentFile::Unnamed, false, false, PublishStart::ProjectFolder },
        { "no project, a saved file", "", DocumentFile::Config, true, false, PublishStart::SavedFile },
        { "no project, never named", "", DocumentFile::Unnamed, true, false, PublishStart::Nothing },
        { "no project, file gone", "", DocumentFile::LegacyConfig, false, false, PublishStart::Nothing },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectModel model = MakeStartupModel("/tools/");
        model.ProjectPath = c.projectPath;
        model.documentFile = c.file;
        EXPECT_EQ(PublishStartsFrom(model, c.exists, c.inProject), c.start);
    }
}

} // namespace
