/*
 * Decides where a test run and a publish start from the model and the files the passed-in finder
 * reports; nothing is started, copied or written here. The caller acts on the step or value
 * returned.
 */
#include "configurator/core/project_launch.h"

std::string ShellExecutableName()
{
#ifdef _WIN32
    return "lumirra.exe";
#else
    return "lumirra";
#endif
}

TestRunPlan PlanTestRun(const ProjectModel& model, const FileFinder& findFile)
{
    TestRunPlan plan;
    plan.workingFolder = model.ProgramFolder;
    if (model.ProjectPath.empty())
        return plan;
    const std::string name = ShellExecutableName();
    plan.shell = findFile(model.ProjectPath, name);
    if (!plan.shell.empty()) {
        plan.step = TestRunPlan::Step::Start;
        return plan;
    }
    // The first folder that holds a shell wins, so the order of KitShellFolders decides which copy
    // is offered.
    for (const std::string& folder : KitShellFolders(model.ProgramFolder)) {
        plan.shell = findFile(folder, name);
        if (!plan.shell.empty())
            break;
    }
    plan.step = plan.shell.empty() ? TestRunPlan::Step::NoShell : TestRunPlan::Step::OfferCopy;
    // The project path ends with its separator.
    plan.copyTo = model.ProjectPath + name;
    return plan;
}

PublishStart PublishStartsFrom(const ProjectModel& model, bool savedExists, bool savedInProject)
{
    // With a project folder set, a saved file that lies elsewhere gives ProjectFolder, not
    // SavedFile.
    if (!model.ProjectPath.empty())
        return savedExists && savedInProject ? PublishStart::SavedFile : PublishStart::ProjectFolder;
    // A document that was never named has no file of its own, whatever lies beside the configurator.
    if (!savedExists || model.documentFile == DocumentFile::Unnamed)
        return PublishStart::Nothing;
    return PublishStart::SavedFile;
}
