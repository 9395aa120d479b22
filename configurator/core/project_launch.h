#pragma once

// Where the editor's test run and Publish start from, decided without windows.
//
// The test run starts the shell that lies in the project folder, with the configurator's own folder as working
// folder; the shell then reads the configuration beside itself, so the test shows what was last saved there. A
// project folder without a shell is offered the one that comes with the configurator, copied in first.
//
// Publish starts from the document's file when it lies in the project folder (or there is no project folder), and
// otherwise from the project folder itself, whose lumirra.ini it then takes.
//
// The shells that come with the kit (lumirra, and lumirra.exe for a disc's Windows side) are no commands of their
// own: an installed tree keeps them in a folder of their own (lib/menuforge beside bin/), a build tree beside the
// configurator and in shell/, a Windows install beside the programs. KitShellFolders (common/core/kit_folders.h)
// names them all.
//
// Paths are UTF-8 (common/core/atomic_file.h), as the model holds them.

#include "common/core/kit_folders.h"
#include "configurator/core/project_model.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The shell's executable name on this system: "lumirra.exe" on Windows, "lumirra" elsewhere.
std::string ShellExecutableName();


struct TestRunPlan
{
    enum class Step {
        NeedProjectPath, // no project folder yet: the author is asked to enter one
        Start, // start shell
        OfferCopy, // the project has no shell: offer copying shell (the kit's, KitShellFolders) to copyTo, then start
                   // it
        NoShell, // neither the project nor the configurator has one
    };
    Step step = Step::NeedProjectPath;
    std::string shell;
    std::string copyTo;
    std::string workingFolder; // the configurator's folder
};

// findFile(folder, name): the path of the regular file called name in folder, found as the platform finds the files
// a disc names (letters in any case on a file system that tells them apart), or empty when there is none.
using FileFinder = std::function<std::string(const std::string& folder, const std::string& name)>;

TestRunPlan PlanTestRun(const ProjectModel& model, const FileFinder& findFile);

enum class PublishStart {
    SavedFile, // the document's file
    ProjectFolder, // the project folder (publishing takes its lumirra.ini)
    Nothing, // nothing yet: a document never named and no project folder
};

// savedExists: the document's file (the save target) is a regular file; savedInProject: it lies in the project
// folder.
PublishStart PublishStartsFrom(const ProjectModel& model, bool savedExists, bool savedInProject);
