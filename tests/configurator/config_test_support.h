#pragma once

// Small helpers shared by the configurator core tests.

#include "common/core/ini_reader.h"
#include "configurator/core/config_reader.h"
#include "configurator/core/config_writer.h"
#include "configurator/core/project_model.h"

#include <string>
#include <vector>

namespace config_test {

// What the writer makes of model, as file text (CR LF lines).
inline std::string WrittenText(ProjectModel& model, WriteOrder order = WriteOrder::Save)
{
    IniReader reader;
    FillConfigFile(model, reader, order);
    return reader.ToText();
}

// Reads text into model as Open does after loading the file.
inline std::vector<Message> ReadText(ProjectModel& model, const std::string& text)
{
    IniReader reader;
    reader.LoadFromText(text);
    return ReadConfigFile(model, reader);
}

// The value the writer gives section/key.
inline std::string WrittenValue(ProjectModel& model, const std::string& section, const std::string& key)
{
    IniReader reader;
    FillConfigFile(model, reader, WriteOrder::Save);
    return reader.GetValue(section, key);
}

// "key" lines of one section in written order, for order checks.
inline std::vector<std::string> WrittenKeys(ProjectModel& model, const std::string& section, WriteOrder order)
{
    IniReader reader;
    FillConfigFile(model, reader, order);
    std::vector<std::string> keys;
    const int s = reader.FindSection(section);
    for (int k = 0; s >= 0 && k < reader.KeyCount(s); ++k)
        keys.push_back(reader.KeyName(s, k));
    return keys;
}

} // namespace config_test
