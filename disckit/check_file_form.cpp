// The file as a whole, before its values: its encoding and the lines the shell cuts short.

#include "common/text_codec.h"
#include "disckit/check_text.h"
#include "disckit/check_walker.h"

namespace disc_check {

// Converts every value in place, while section and key names stay as they are. Text that is
// already UTF-8 has to be left alone, since converting it a second time would garble each
// non-ASCII letter.
void ReadTextsAsUtf8(IniReader& reader)
{
    if (reader.Form().TextsAreUtf8())
        return;
    for (int s = 0; s < reader.SectionCount(); ++s) {
        const std::string section = reader.SectionName(s);
        for (int k = 0; k < reader.KeyCount(s); ++k)
            reader.SetValue(section, reader.KeyName(s, k), text_codec::LegacyToUtf8(reader.Value(s, k)), false);
    }
}

// False means that no key can be read, which holds for UTF-16 alone. Overlong lines are reported
// one by one and still give true, because the rest of the file remains readable.
bool DiscChecker::CheckFileForm()
{
    const TextForm& form = m_reader->Form();
    // The finding carries an empty place, as there is no section or key to point to.
    if (form.IsUtf16()) {
        Add(Kind::NotAConfig, {},
            Tr("The file is saved as UTF-16 (\"Unicode\"): the shell and the editor read no key of it. Save it as "
               "ANSI or UTF-8."));
        return false;
    }
    for (const IniReader::LongLine& line : m_reader->LongLines()) {
        const Place place{ text_codec::Decode(line.section), text_codec::Decode(line.key) };
        Add(Kind::OverLimit, place,
            Tr("The line is %1 characters long; the shell reads at most %2 characters of a line and the rest as a "
               "line of its own, so the end of the text is lost. Shorten it.")
                .arg(qulonglong(line.length))
                .arg(qulonglong(IniReader::kMaxLineLength)));
    }
    return true;
}

} // namespace disc_check
