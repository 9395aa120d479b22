/*
 * Sets colours in a theme file from --color arguments. All arguments are parsed and checked before
 * the file is touched, so a mistake in the last one leaves the file unchanged. The colours are
 * first gathered in one slot per theme key, then turned into key and value pairs and written in a
 * single call.
 */
#include "cli/cli_commands.h"
#include "cli/input_file.h"
#include "common/core/profile_strings.h"
#include "common/core_path.h"
#include "common/text_codec.h"
#include "configurator/core/theme_file.h"

#include <QRegularExpression>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace cli {

int ThemeSave(const QStringList& args, QTextStream& /*out*/, QTextStream& err)
{
    if (args.isEmpty()) {
        err << "menuforge-cli: theme-save takes FILE and one or more --color KEY=R,G,B\n";
        return kExitUsage;
    }
    const QString file = args.front();
    // A slot stays empty for a key that was not named, which keeps it apart from one set to 0,0,0.
    std::array<std::optional<config::RgbTriple>, kThemeColours> given;
    static const QRegularExpression kColour(QStringLiteral("^([A-Za-z0-9]+)=(\\d{1,3}),(\\d{1,3}),(\\d{1,3})$"));
    for (int i = 1; i < args.size(); ++i) {
        // Each round uses two arguments: the option here and its value at the ++i below. With
        // FILE, --color and one value the size is 3, so i is 1 and the value at 2 exists; a
        // trailing --color without a value is refused.
        if (args[i] != QLatin1String("--color") || i + 1 >= args.size()) {
            err << "menuforge-cli: theme-save: expected --color KEY=R,G,B, got '" << args[i] << "'\n";
            return kExitUsage;
        }
        const QString colourArg = args[++i];
        const QRegularExpressionMatch match = kColour.match(colourArg);
        // Text of the wrong shape and an unknown key both end as -1, and so share the message that
        // lists the valid keys.
        const int key = match.hasMatch() ? ThemeKeyIndex(match.captured(1).toStdString()) : -1;
        if (key < 0) {
            err << "menuforge-cli: theme-save: '" << colourArg << "' is not KEY=R,G,B with one of the keys";
            for (const config_keys::Key* name : config_keys::kThemeKeys)
                err << ' ' << text_codec::Name(name->name);
            err << '\n';
            return kExitUsage;
        }
        std::array<int, 3> rgb{};
        for (int c = 0; c < 3; ++c) {
            // Group 1 is the key, so components 0 to 2 are in groups 2 to 4. The pattern allows
            // three digits at most, so toInt cannot overflow, but 256 to 999 still get this far.
            rgb[static_cast<std::size_t>(c)] = match.captured(c + 2).toInt();
            if (rgb[static_cast<std::size_t>(c)] > 255) {
                err << "menuforge-cli: theme-save: '" << colourArg << "': components run from 0 to 255\n";
                return kExitUsage;
            }
        }
        // The check above makes the casts lossless; 300 would otherwise wrap to 44. When a key is
        // given twice, the last colour wins.
        given[static_cast<std::size_t>(key)]
            = config::RgbTriple{ static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                 static_cast<std::uint8_t>(rgb[2]) };
    }
    std::vector<std::pair<std::string, std::string>> keys;
    // Pairs follow the order of kThemeKeys, not of the arguments, and take the key's spelling from
    // that table.
    for (int i = 0; i < kThemeColours; ++i) {
        if (const auto& c = given[static_cast<std::size_t>(i)])
            keys.emplace_back(config_keys::kThemeKeys[static_cast<std::size_t>(i)]->name,
                              config::FormatRgbTriple(c->red, c->green, c->blue));
    }
    // Reached with FILE alone, when the loop over the arguments never ran.
    if (keys.empty()) {
        err << "menuforge-cli: theme-save: no --color given\n";
        return kExitUsage;
    }
    // Only the [Colors] keys named change; every other line of the file stays.
    if (!profile::WritePrivateProfileStrings(config_keys::kColors, keys, core_path::Encode(file))) {
        err << "menuforge-cli: " << file << ": " << OutputFileProblem(file) << "; it was left as it was\n";
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace cli
