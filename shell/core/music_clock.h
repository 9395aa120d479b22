#pragma once

// The start tune and the background playlist as media-control command strings.
//
// Nothing here talks to a device: each function returns the commands to send, in order, so the caller hands
// them to platform::MediaControl::SendString and ignores the results (a missing file, an unplayable file or a
// machine without sound simply stays silent). Track changes are timed by counting one-second ticks against the
// length stored with each track, never by an end-of-play notice.
//
// Strings are bytes in whatever one encoding the caller uses throughout; the shell passes UTF-8 (the native
// ShellFolder and the [Music] values decoded with text_codec) and turns each command into a QString with
// QString::fromStdString.
//
// How the shell's main window uses it. The playlist can be filled straight from the shell's model, whose
// tracks are already split into file and length (join each file behind ShellFolder as a Qt string, then hand it
// over as UTF-8 with core_path::Encode), or built from the raw [Music] values with BuildMusicPlaylist:
//
//     shell::MusicPlaylist playlist;
//     playlist.startTunePath = core_path::Encode(folder + text_codec::Decode(model.startMusic));
//     for (int k = 0; k < shell::kBackgroundSlots; ++k) {
//         playlist.paths[k] = core_path::Encode(folder + text_codec::Decode(model.tracks[k].file));
//         playlist.hasFile[k] = !model.tracks[k].file.empty();
//         playlist.durations[k] = model.tracks[k].length;
//     }
//     playlist.backgroundOff = model.backgroundOff;
//     // the start-picture window gets playlist.startTunePath (see CSplashDlg)
//     ...
//     // on every ClockTimer tick, after the clock texts (m_musicClock is a shell::MusicClock member):
//     for (const std::string& command : shell::StepMusicClock(m_musicClock, m_playlist))
//         m_services.media.SendString(QString::fromStdString(command));
//
// No command is sent at exit: the background device ends with the process.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

constexpr int kBackgroundSlots = 15;

// The raw values of section [Music] as the file holds them ("" for a missing key).
struct MusicSettings
{
    std::string shellFolder; // ends with a separator; every music file is relative to it
    std::string startMus; // StartMus, the whole value is the file
    std::array<std::string, kBackgroundSlots> bkgMus; // BkgMus1 .. BkgMus15, TrackSpec notation
};

// What the shell keeps of [Music]. Slot k of the arrays is BkgMus(k+1).
struct MusicPlaylist
{
    std::string startTunePath; // shellFolder + StartMus
    std::array<std::string, kBackgroundSlots> paths{}; // shellFolder + file part
    std::array<bool, kBackgroundSlots> hasFile{}; // false when the file part is empty ("N", missing, no comma)
    std::array<int, kBackgroundSlots> durations{}; // seconds the slot may play
    bool backgroundOff = false; // BkgMus1 is exactly "N"
};

// file = the part before the last comma (empty without one); duration = the last four characters read with the
// text-to-integer rule, so "x.mp3,95" gives 3 and "x.mp3,12345" gives 2345.
MusicPlaylist BuildMusicPlaylist(const MusicSettings& settings);

// Elapsed ticks, length of the current slot and the slot last started (1..15). The first tick finds elapsed 1
// at least length 0 and advances at once, so the first slot started is 2 and slot 1 follows slot 15.
struct MusicClock
{
    int index = 1;
    int elapsed = 0;
    int length = 0;
};

// One ClockTimer tick. Does nothing when the playlist is off. Otherwise counts the tick and, when the slot's
// time is over, moves to the next slot: "close bkgmus", then the open and play commands of the new slot. A
// slot without a file gets no open or play (it could only fail) but still takes its one tick, so an empty slot
// leaves one second of silence.
std::vector<std::string> StepMusicClock(MusicClock& clock, const MusicPlaylist& playlist);

// open "path" alias name
std::string OpenCommand(std::string_view path, std::string_view alias);

// Sent when the start picture opens with music: open the tune as startmus and play it.
std::vector<std::string> StartTuneCommands(std::string_view startTunePath);
// Sent when that window goes away: stops the tune wherever it is.
std::vector<std::string> StopTuneCommands();

} // namespace shell
