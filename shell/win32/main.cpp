/*
 * Starts the Windows shell with its platform services and returns the result of Run as the exit
 * code.
 */
#include "platform/win32/MciMediaControl.h"
#include "platform/win32/Win32Environment.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32Prompts.h"
#include "platform/win32/Win32SystemShell.h"
#include "shell/win32/CShellApp.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    win32::Win32SystemShell shell;
    win32::MciMediaControl media;
    win32::Win32Prompts prompts;
    win32::Win32Environment environment;
    win32::Win32Files files;
    // Built after the five objects, so they are destroyed later than it.
    const win32::Services services{ shell, media, prompts, environment, files };
    return CShellApp(services).Run();
}
