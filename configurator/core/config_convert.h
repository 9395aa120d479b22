#pragma once

// Reading a configuration file into a fresh project and writing it again, without the editor: the batch form
// of Open (or Open old config) followed by Save.

#include "configurator/core/config_writer.h"
#include "configurator/core/messages.h"

#include <string>
#include <vector>

enum class ConvertStatus {
    Ok,
    InputUnreadable, // missing or unreadable input: nothing written
    OutputFailed, // the output could not be written: an existing output is left as it was
};

using ReadIntoModel = std::vector<Message> (*)(ProjectModel&, IniReader&);

// Loads input into MakeStartupModel(FolderOf(output)) with read (ReadConfigFile or ImportLegacyConfig), then
// writes output in order. The messages of the reading are appended to messages. Both paths are UTF-8
// (common/core/atomic_file.h).
ConvertStatus ConvertConfigFile(const std::string& input, const std::string& output, WriteOrder order,
                                ReadIntoModel read, std::vector<Message>& messages);
