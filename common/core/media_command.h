#pragma once

// The grammar of the media control's string commands, as the shell and the music dialog send them:
//
//     open "file" alias name      open file as device name
//     open "file"                 open file; the device is named by the quoted path itself
//     play name                   start (or resume) playing
//     close name                  stop and forget the device
//     set name time format ms     lengths and positions in milliseconds (also "milliseconds"; the only format)
//     status name length          the length in milliseconds
//
// Command words ignore letter case (ASCII). Words are separated by blanks (space, tab, CR, LF). A word that begins
// with a double quote loses its quotes and runs to the last double quote of the command that ends a word, so a
// quoted path keeps its blanks and any double quotes of its own (the words after a path never hold one); an
// unclosed quote runs to the end. Text is UTF-8 and is kept byte for byte.
//
// A media control parses, then acts: for every verb but open it first looks up the device the command names and
// answers "no such device" before judging the rest of the command (ParsedCommand::error), so "play x extra" on no
// open x says that x is not open.

#include <string>
#include <string_view>
#include <vector>

namespace media_command {

// Splits a command into its words by the rule above.
std::vector<std::string> SplitWords(std::string_view command);

enum class Verb { None, Open, Play, Close, Set, Status };

enum class Error {
    None,
    UnknownCommand, // not one of the commands above, or a parameter it does not take
    MissingParameter,
};

struct ParsedCommand
{
    Verb verb = Verb::None;
    // open: the file as written; the device name is alias when given, else the file itself.
    std::string file;
    std::string device; // the device the command names
    bool namesDevice = false; // false: the command is too short to name one
    Error error = Error::None; // for verbs other than open: judged after the device has been looked up
};

// Parses one command. Verb::None comes with UnknownCommand (no words, or an unknown verb); a verb that needs a device
// and has no second word comes with MissingParameter and namesDevice false.
ParsedCommand Parse(std::string_view command);

// True when a and b are the same word ignoring ASCII letter case.
bool SameWord(std::string_view a, std::string_view b);

} // namespace media_command
