// Arbitrary bytes as a configuration file, read by ReadConfigFile (first byte even) or ImportLegacyConfig (odd).
//
// Checks beyond "no crash, no leak, no undefined behaviour": the counts stay within 100 x 100, and a project
// once written and read again is a fixed point of write-then-read (the file the editor saves never drifts).

#include "common/core/ini_reader.h"
#include "configurator/core/config_reader.h"
#include "configurator/core/config_writer.h"
#include "configurator/core/legacy_import.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool HasOverlongLine(const std::string& text)
{
    std::size_t start = 0;
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1) {
        if (lf - start > IniReader::kMaxLineLength)
            return true;
    }
    return text.size() - start > IniReader::kMaxLineLength;
}

std::string WriteRead(const std::string& text)
{
    IniReader reader;
    reader.LoadFromText(text);
    ProjectModel model = MakeStartupModel("");
    ReadConfigFile(model, reader);
    IniReader writer;
    FillConfigFile(model, writer, WriteOrder::Save);
    return writer.ToText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool legacy = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    IniReader reader;
    reader.LoadFromText(text);
    ProjectModel model = MakeStartupModel("");
    if (legacy)
        ImportLegacyConfig(model, reader);
    else
        ReadConfigFile(model, reader);

    if (model.tree.SectionCount() < 0 || model.tree.SectionCount() > MenuTree::kMaxSections)
        std::abort();
    for (int s = 0; s < model.tree.SectionCount(); ++s) {
        if (model.tree.ProgramCount(s) < 0 || model.tree.ProgramCount(s) > MenuTree::kMaxPrograms)
            std::abort();
    }

    IniReader writer;
    FillConfigFile(model, writer, WriteOrder::Save);
    const std::string first = writer.ToText();
    // A value that fills a line to the reader's limit is split on reading; such files cannot be a fixed point.
    if (HasOverlongLine(first))
        return 0;
    const std::string second = WriteRead(first);
    if (HasOverlongLine(second))
        return 0;
    if (WriteRead(second) != second)
        std::abort();
    return 0;
}
