#include "configurator/core/config_convert.h"

ConvertStatus ConvertConfigFile(const std::string& input, const std::string& output, WriteOrder order,
                                ReadIntoModel read, std::vector<Message>& messages)
{
    IniReader reader;
    reader.SetPath(input);
    if (!reader.Load())
        return ConvertStatus::InputUnreadable;
    ProjectModel model = MakeStartupModel(FolderOf(output));
    std::vector<Message> read_messages = read(model, reader);
    messages.insert(messages.end(), read_messages.begin(), read_messages.end());
    // A fresh reader, so that nothing of the input survives into the output but what the model holds.
    IniReader writer;
    writer.SetPath(output);
    return WriteConfigFile(model, writer, order) ? ConvertStatus::Ok : ConvertStatus::OutputFailed;
}
