/*
 * Turns the music settings into a playlist and steps through it by counted ticks, producing
 * command strings for the caller to send. The clock belongs to the caller and carries the position
 * from one step to the next.
 */
#include "shell/core/music_clock.h"

#include "common/core/config_format.h"

namespace shell {

MusicPlaylist BuildMusicPlaylist(const MusicSettings& settings)
{
    MusicPlaylist playlist;
    playlist.startTunePath = settings.shellFolder + settings.startMus;
    for (int slot = 0; slot < kBackgroundSlots; ++slot) {
        const std::string& value = settings.bkgMus[slot];
        // Searching from the end keeps commas inside a file name: "a,b.mp3,0095" gives the file
        // "a,b.mp3".
        const std::size_t comma = value.rfind(',');
        const std::string file = comma == std::string::npos ? std::string() : value.substr(0, comma);
        playlist.paths[slot] = settings.shellFolder + file;
        playlist.hasFile[slot] = !file.empty();
        playlist.durations[slot] = config::TextToInt(config::Right(value, 4));
    }
    playlist.backgroundOff = config::IsNotUsed(settings.bkgMus[0]);
    return playlist;
}

std::vector<std::string> StepMusicClock(MusicClock& clock, const MusicPlaylist& playlist)
{
    if (playlist.backgroundOff)
        return {};
    ++clock.elapsed;
    if (clock.elapsed < clock.length)
        return {};

    std::vector<std::string> commands{ "close bkgmus" };
    // Counting restarts here, so a slot of length 180 is replaced on the 180th tick after this
    // one; a length of 0 or 1 lasts a single tick.
    clock.elapsed = 0;
    clock.index = clock.index >= kBackgroundSlots ? 1 : clock.index + 1;
    // The clock's index is 1-based, the playlist arrays 0-based.
    const int slot = clock.index - 1;
    clock.length = playlist.durations[slot];
    if (playlist.hasFile[slot]) {
        commands.push_back(OpenCommand(playlist.paths[slot], "bkgmus"));
        commands.emplace_back("play bkgmus");
    }
    return commands;
}

std::string OpenCommand(std::string_view path, std::string_view alias)
{
    // The quotes keep a path with spaces together as one argument.
    std::string command = "open \"";
    command += path;
    command += "\" alias ";
    command += alias;
    return command;
}

std::vector<std::string> StartTuneCommands(std::string_view startTunePath)
{
    return { OpenCommand(startTunePath, "startmus"), "play startmus" };
}

std::vector<std::string> StopTuneCommands()
{
    return { "close startmus" };
}

} // namespace shell
