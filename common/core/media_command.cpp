#include "common/core/media_command.h"

namespace media_command {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

bool SameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

std::vector<std::string> SplitWords(std::string_view command)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    const std::size_t n = command.size();
    while (i < n) {
        while (i < n && IsBlank(command[i]))
            ++i;
        if (i >= n)
            break;
        if (command[i] == '"') {
            std::size_t close = n;
            for (std::size_t j = n - 1; j > i; --j) {
                if (command[j] == '"' && (j + 1 == n || IsBlank(command[j + 1]))) {
                    close = j;
                    break;
                }
            }
            words.emplace_back(command.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            std::size_t end = i;
            while (end < n && !IsBlank(command[end]))
                ++end;
            words.emplace_back(command.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

namespace {

ParsedCommand ParseOpen(const std::vector<std::string>& words)
{
    ParsedCommand parsed;
    parsed.verb = Verb::Open;
    if (words.size() < 2) {
        parsed.error = Error::MissingParameter;
        return parsed;
    }
    parsed.file = words[1];
    parsed.namesDevice = true;
    if (words.size() == 4 && SameWord(words[2], "alias")) {
        parsed.device = words[3];
    } else if (words.size() == 2) {
        parsed.device = words[1];
    } else {
        parsed.error
            = words.size() == 3 && SameWord(words[2], "alias") ? Error::MissingParameter : Error::UnknownCommand;
    }
    return parsed;
}

} // namespace

ParsedCommand Parse(std::string_view command)
{
    const std::vector<std::string> words = SplitWords(command);
    ParsedCommand parsed;
    if (words.empty()) {
        parsed.error = Error::UnknownCommand;
        return parsed;
    }
    const std::string& verb = words[0];
    if (SameWord(verb, "open"))
        return ParseOpen(words);
    if (SameWord(verb, "play"))
        parsed.verb = Verb::Play;
    else if (SameWord(verb, "close"))
        parsed.verb = Verb::Close;
    else if (SameWord(verb, "set"))
        parsed.verb = Verb::Set;
    else if (SameWord(verb, "status"))
        parsed.verb = Verb::Status;
    else {
        parsed.error = Error::UnknownCommand;
        return parsed;
    }
    if (words.size() < 2) {
        parsed.error = Error::MissingParameter;
        return parsed;
    }
    parsed.device = words[1];
    parsed.namesDevice = true;
    switch (parsed.verb) {
    case Verb::Play:
    case Verb::Close:
        if (words.size() != 2)
            parsed.error = Error::UnknownCommand;
        break;
    case Verb::Set:
        if (!(words.size() == 5 && SameWord(words[2], "time") && SameWord(words[3], "format")
              && (SameWord(words[4], "ms") || SameWord(words[4], "milliseconds"))))
            parsed.error = Error::UnknownCommand;
        break;
    case Verb::Status:
        if (words.size() != 3)
            parsed.error = words.size() < 3 ? Error::MissingParameter : Error::UnknownCommand;
        else if (!SameWord(words[2], "length"))
            parsed.error = Error::UnknownCommand;
        break;
    default:
        break;
    }
    return parsed;
}

} // namespace media_command
