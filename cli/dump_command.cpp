/*
 * Loads a configuration through the shell's own loader and prints the resulting model as one JSON
 * object. Dump parses its options and opens the object; WriteModel, the optional selection and
 * WriteLayout then append members, each piece beginning with a comma, so none of them can come
 * first. The JSON is completed even when loading ends in a fatal outcome; notes about clamping or
 * a missing file go to err afterwards.
 */
#include "cli/cli_commands.h"
#include "cli/input_file.h"
#include "cli/json_writer.h"
#include "common/core/config_keys.h"
#include "common/core_path.h"
#include "common/text_codec.h"
#include "platform/paths.h"
#include "shell/core/layout_inputs.h"
#include "shell/core/layout_pass.h"
#include "shell/core/run_action.h"
#include "shell/core/selection.h"
#include "shell/core/shell_loader.h"

#include <QDir>
#include <QFileInfo>

namespace cli {

namespace {

QString Text(const std::string& bytes)
{
    return json::Quote(text_codec::Decode(bytes));
}

const char* Bool(bool value)
{
    return value ? "true" : "false";
}

QString Pair(const config::XYPair& pair)
{
    return QStringLiteral("[%1, %2]").arg(pair.x).arg(pair.y);
}

// Yields three members without braces, so the caller can close the object at once or add more, as
// the slots do with action and visible.
QString Button(const std::string& caption, int iconNumber, int iconResource)
{
    return QStringLiteral("\"caption\": %1, \"iconNumber\": %2, \"iconResource\": %3")
        .arg(Text(caption))
        .arg(iconNumber)
        .arg(iconResource);
}

// Prints the model the way the shell holds it; paths are folder + value by plain concatenation.
void WriteModel(const shell::ShellModel& m, const QString& folder, QTextStream& out)
{
    // folder must already end in a separator, because nothing is inserted between the two:
    // "/disc/" and "a.mp3" give "/disc/a.mp3". Dump sees to that.
    const auto path = [&folder](const std::string& value) { return json::Quote(folder + text_codec::Decode(value)); };

    out << ", \"windowHeader\": " << Text(m.windowHeader) << ", \"nameBig\": " << Text(m.nameBig)
        << ", \"nameSmall\": " << Text(m.nameSmall) << ", \"separator\": " << Text(m.separator)
        << ", \"doubleComment\": " << Bool(m.doubleComment) << ", \"fastExit\": " << Text(m.fastExit)
        << ", \"selSectionNum\": " << m.selSectionNum << ", \"windowXY\": " << Pair(m.windowXY)
        << ", \"welcomeXY\": " << Pair(m.welcomeXY) << ", \"commentHeight\": " << m.commentHeight
        << ", \"startFullScreen\": " << Bool(m.startFullScreen);

    out << ", \"sections\": [";
    for (int s = 0; s < m.SectionCount(); ++s) {
        const shell::Section& section = m.sections[s];
        out << (s ? ", " : "") << "{\"title\": " << Text(section.title) << ", \"programs\": [";
        for (std::size_t p = 0; p < section.programs.size(); ++p) {
            const shell::ProgramEntry& e = section.programs[p];
            out << (p ? ", " : "") << "{\"name\": " << Text(e.name) << ", \"folder\": " << Text(e.folder)
                << ", \"targets\": [";
            for (int k = 0; k < shell::kSlotCount; ++k)
                out << (k ? ", " : "") << Text(e.targets[k]);
            out << "], \"comment1\": " << Text(e.comment1) << ", \"comment2\": " << Text(e.comment2) << '}';
        }
        out << "]}";
    }
    out << ']';

    out << ", \"slots\": [";
    // Runs over the same indices as each program's targets and the selection's enabledSlots, so
    // entry k can be compared across the three arrays.
    for (int k = 0; k < shell::kSlotCount; ++k) {
        const shell::ButtonSlot& slot = m.buttonSlots[k];
        out << (k ? ", " : "") << '{' << Button(slot.caption, slot.iconNumber, slot.iconResource)
            << ", \"action\": " << Text(slot.action) << ", \"visible\": " << Bool(slot.visible) << '}';
    }
    out << ']';
    out << ", \"maxBtn\": {" << Button(m.maxBtn.caption, m.maxBtn.iconNumber, m.maxBtn.iconResource) << '}'
        << ", \"minBtn\": {" << Button(m.minBtn.caption, m.minBtn.iconNumber, m.minBtn.iconResource) << '}'
        << ", \"exitBtn\": {" << Button(m.exitBtn.caption, m.exitBtn.iconNumber, m.exitBtn.iconResource)
        << ", \"visible\": " << Bool(m.exitBtn.visible) << '}';
    out << ", \"btnsXY\": " << Pair(m.btnsXY) << ", \"btnsYInterval\": " << m.btnsYInterval
        << ", \"exitBtnInterval\": " << m.exitBtnInterval << ", \"style\": " << Text(m.style)
        << ", \"flat\": " << Bool(m.flat) << ", \"fsButtonVisible\": " << Bool(m.fsButtonVisible);

    out << ", \"fonts\": {";
    // The key table and m.fonts share the index f, so both must keep the same order or a font
    // appears under another key; the colours below depend on the same agreement. Names go between
    // bare quotes without json::Quote, and so must need no escaping.
    for (int f = 0; f < shell::kFontCount; ++f)
        out << (f ? ", " : "") << '"' << text_codec::Name(config_keys::kFontKeys[f]->name)
            << "\": {\"face\": " << Text(m.fonts[f].face) << ", \"height\": " << m.fonts[f].height << '}';
    out << "}, \"colors\": {";
    for (int c = 0; c < shell::kColorCount; ++c)
        out << (c ? ", " : "") << '"' << text_codec::Name(config_keys::kColorKeys[c]->name) << "\": ["
            << m.colors[c].red << ", " << m.colors[c].green << ", " << m.colors[c].blue << ']';
    out << '}';

    out << ", \"exitMsg\": {\"message\": " << Text(m.exitMessage) << ", \"title\": " << Text(m.exitTitle) << '}'
        << ", \"msgs\": [";
    for (int d = 0; d < shell::kMessageCount; ++d)
        out << (d ? ", " : "") << Text(m.messages[d]);
    out << ']';

    out << ", \"startMusic\": " << path(m.startMusic) << ", \"tracks\": [";
    for (int t = 0; t < shell::kTrackCount; ++t)
        out << (t ? ", " : "") << "{\"path\": " << path(m.tracks[t].file) << ", \"length\": " << m.tracks[t].length
            << '}';
    out << "], \"backgroundOff\": " << Bool(m.backgroundOff);

    out << ", \"startPic\": ";
    // A model without a start picture gives null, so the key is present either way; logo and
    // welcome do the same.
    if (m.startPicture)
        out << "{\"path\": " << path(m.startPicture->file) << ", \"time\": " << m.startPicture->seconds << '}';
    else
        out << "null";
    out << ", \"logo\": " << (m.logo ? path(*m.logo) : QStringLiteral("null"))
        << ", \"screenShotTime\": " << m.screenShotTime;

    out << ", \"welcome\": ";
    if (m.welcome)
        out << "{\"file\": " << path(m.welcome->file) << ", \"header\": " << Text(m.welcome->header)
            << ", \"ok\": " << Text(m.welcome->ok) << ", \"cancel\": " << Text(m.welcome->cancel)
            << ", \"licence\": " << Bool(m.welcome->licence) << '}';
    else
        out << "null";
}

// "S,P" as two numbers; false when the text is not of that shape.
bool ParseSelection(const QString& text, int& section, int& program)
{
    // "2,1" gives section 2 and program 1, still counted from 1; "2" or "2,1,3" fails on the
    // number of parts, before the outputs are touched.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    bool sectionOk = false;
    bool programOk = false;
    section = parts[0].trimmed().toInt(&sectionOk);
    program = parts[1].trimmed().toInt(&programOk);
    return sectionOk && programOk;
}

// "WxH" with both numbers from 1 to 9999.
bool ParseScreen(const QString& text, int& width, int& height)
{
    // Only a lower-case x separates: "1024x768" gives two parts, while "1024X768" stays one and is
    // refused.
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return false;
    bool widthOk = false;
    bool heightOk = false;
    width = parts[0].toInt(&widthOk);
    height = parts[1].toInt(&heightOk);
    // toInt returns 0 on failure, and the outputs are written even when the result is false, so
    // callers must test the result before using them.
    return widthOk && heightOk && width > 0 && height > 0 && width <= 9999 && height <= 9999;
}

QString Rect(const LayoutRect& rect)
{
    return QStringLiteral("[%1, %2, %3, %4]").arg(rect.x).arg(rect.y).arg(rect.width).arg(rect.height);
}

// The main window's layout pass for that screen and mode: the window's outer rectangle and every placed control.
void WriteLayout(const shell::ShellModel& m, int screenWidth, int screenHeight, bool fullScreen, QTextStream& out)
{
    const LayoutResult layout = ComputeLayout(LayoutInputsFor(m, screenWidth, screenHeight, fullScreen));
    out << ", \"layout\": {\"fullScreen\": " << Bool(layout.fullScreen) << ", \"window\": " << Rect(layout.window)
        << ", \"controls\": {";
    bool first = true;
    for (const auto& [id, rect] : layout.controls) {
        out << (first ? "" : ", ") << '"' << id << "\": " << Rect(rect);
        first = false;
    }
    out << "}}";
}

} // namespace

int Dump(const QStringList& args, QTextStream& out, QTextStream& err)
{
    static const char* const kUsage = "menuforge-cli: dump takes INI [--select S,P] [--screen WxH [--full-screen]]";
    QString file;
    // A null select or screen means the option was not given; the later isNull tests decide by
    // this whether to parse it and whether to print its part.
    QString select;
    QString screen;
    bool fullScreen = false;
    // A repeated option overwrites the earlier value, so the last one counts; a second file name
    // is refused because file is already filled.
    for (int i = 0; i < args.size(); ++i) {
        // The bound on i + 1 keeps ++i inside the list. A trailing "--select" with no value misses
        // this branch and, as it begins with "--", cannot be taken for the file either, so it ends
        // in the usage error. mid(9) below drops "--select=" or "--screen=", both nine characters
        // long.
        if (args[i] == QLatin1String("--select") && i + 1 < args.size())
            select = args[++i];
        else if (args[i].startsWith(QLatin1String("--select=")))
            select = args[i].mid(9);
        else if (args[i] == QLatin1String("--screen") && i + 1 < args.size())
            screen = args[++i];
        else if (args[i].startsWith(QLatin1String("--screen=")))
            screen = args[i].mid(9);
        else if (args[i] == QLatin1String("--full-screen"))
            fullScreen = true;
        else if (file.isEmpty() && !args[i].startsWith(QLatin1String("--")))
            file = args[i];
        else {
            err << kUsage << '\n';
            return kExitUsage;
        }
    }
    int section = 0;
    int program = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    // Parsing happens inside the condition and fills the four numbers as a side effect; && skips
    // it for options not given. Bad arguments are refused here, before any JSON is written.
    if (file.isEmpty() || (!select.isNull() && !ParseSelection(select, section, program))
        || (!screen.isNull() && !ParseScreen(screen, screenWidth, screenHeight)) || (fullScreen && screen.isNull())) {
        err << kUsage << " (S and P are numbers from 1; W and H from 1 to 9999; --full-screen needs --screen)\n";
        return kExitUsage;
    }

    const QFileInfo info(file);
    QString folder = QDir::toNativeSeparators(info.absolutePath());
    // absolutePath has no trailing separator except for a root folder such as "/", so one is added
    // only where needed.
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    const QString configName = info.fileName();
    // The loader gets an absolute path plus the bare name and the name up to its last dot:
    // "menu.v2.ini" goes in as "menu.v2.ini" and "menu.v2".
    const shell::LoadResult result = shell::LoadShellConfig(
        core_path::Encode(info.absoluteFilePath()), configName.toStdString(), info.completeBaseName().toStdString());

    out << "{\"configName\": " << json::Quote(configName) << ", \"fatal\": ";
    // The fatal text is taken as UTF-8, the encoding in which toStdString passed the config name
    // in, and not through text_codec::Decode like the model's strings.
    if (result.fatal)
        out << "{\"text\": " << json::Quote(QString::fromStdString(result.fatal->text))
            << ", \"title\": " << json::Quote(QString::fromStdString(result.fatal->title)) << '}';
    else
        out << "null";
    WriteModel(result.model, folder, out);

    if (!select.isNull()) {
        shell::Selection selection;
        // Users count from 1 and the shell from 0: "2,1" becomes indices 1 and 0. SelectProgram is
        // given no section, so ListSection must fill selection first.
        shell::ListSection(result.model, selection, section - 1);
        shell::SelectProgram(result.model, selection, program - 1);
        out << ", \"selection\": {\"comment1\": " << Text(selection.comment1)
            << ", \"comment2\": " << Text(selection.comment2) << ", \"enabledSlots\": [";
        for (int k = 0; k < shell::kSlotCount; ++k)
            out << (k ? ", " : "") << Bool(selection.enabledSlots[k]);
        out << "]}";
    }
    if (!screen.isNull())
        WriteLayout(result.model, screenWidth, screenHeight, fullScreen, out);
    out << "}\n";

    if (result.model.sectionsClamped)
        err << "menuforge-cli: " << file << ": " << text_codec::Name(config_keys::kAmountOfSections.name)
            << " is above 100; the shell reads the first 100\n";
    // Only a missing file fails the command at this point. Other fatal outcomes are part of what
    // is being dumped: they appear under "fatal" and exit with 0.
    if (result.fatal && result.fatal->kind == shell::FatalOutcome::Kind::MissingFile) {
        const QString problem = InputFileProblem(file);
        err << "menuforge-cli: " << file << ": "
            << (problem.isEmpty() ? QStringLiteral("cannot read the file") : problem) << '\n';
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace cli
