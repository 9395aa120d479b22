#pragma once

// Checking a disc before it is burnt: every file and folder the menu configuration names, the values the shell
// reads at fixed character positions, the counts it cuts off, and the settings that leave a control dead.
//
// The check reads the configuration exactly as the shell does (same reader, same notations, same path building:
// the disc root joined with the stored value, backslashes and all) and reports what the shell would trip over:
//
//     const disc_check::Report report = disc_check::CheckFile(QStringLiteral("/media/disc/lumirra.ini"));
//     for (const disc_check::Finding& finding : report.findings) ...
//
// Severity: an error is something the disc will do wrong (a button that opens nothing, a picture that is not
// drawn, a track cut short, a value misread, a menu the shell refuses); a warning is something that works but is
// fragile or unseen (a name that matches only with another letter case, keys the shell never reads).
//
// Messages are made in the interface language of the moment (QCoreApplication::translate, context
// "disc_check"); a window that shows them runs the check again after a language switch. Nothing here shows a
// window, nothing is written, and no input makes the check fail: unreadable or foreign files are findings too.

#include "platform/services.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class IniReader;

namespace disc_check {

enum class Severity { Error, Warning };

enum class Kind {
    NotAConfig, // the file cannot be read or is no menu configuration
    MissingSection, // a Section_n within AmountOfSections that the file does not hold
    MissingFile, // a file or folder named by a key does not exist (or is of the other kind)
    CaseMismatch, // the name exists only with another letter case
    EmptyName, // a key that names a file holds nothing, so the shell opens its own folder
    OutsideDisc, // an absolute path or one that leaves the disc: it names a file of the author's machine
    FolderWithoutSeparator, // a Dir_ value that does not end with a backslash, glued to its targets
    MisreadValue, // a value in another shape than its notation (fixed positions, commas), so the shell reads another
    TrackLength, // a stored track length more than a second away from the measured one
    TrackUnplayable, // a track the media system cannot open or measure
    OverLimit, // a count above what the shell reads or accepts
    NotRead, // keys the shell never reads (beyond the counts or the limits)
    DeadButton, // a shown button that does nothing (exit with a bad FastExit, an unknown action letter)
    ButtonGap, // a used action button that the full-screen or exit button is drawn over (a gap before it)
    BadPicture, // a picture that does not decode
    LongWelcome, // a welcome text longer than the shell shows
    MissingWindowsShell, // autorun.inf starts a lumirra.exe that the disc does not have
    QuoteInName, // a music file whose name holds a double quote, which Windows names cannot hold
    OutsideWindow, // a shown button placed wholly or partly outside the window's client area
    UnusedButton, // a shown action button that no program uses: always disabled, often without a caption
    SmallWelcome, // a welcome window too small for its text and its two buttons
    WindowsName, // a file or folder of the disc whose name Windows cannot hold (disckit/disc_names.h)
    JolietName, // a name or path of the disc that the image's Joliet tree cannot hold whole
};

// The severity every finding of a kind has: warnings for CaseMismatch, OutsideDisc, NotRead, LongWelcome,
// MissingWindowsShell, QuoteInName, UnusedButton and SmallWelcome, errors for all the others.
Severity SeverityOf(Kind kind);

struct Finding
{
    Severity severity = Severity::Error;
    Kind kind = Kind::MissingFile;
    QString file; // the configuration file as shown to the user ("lumirra.ini")
    QString section; // the configuration section ("Section_2"), empty for the file as a whole
    QString key; // the key ("Btn3_4"), empty for a section or the file as a whole
    QString message; // what is wrong and what the shell does with it, in the interface language
    // The menu entry concerned, 0-based; -1 when the finding concerns no section or no program.
    int menuSection = -1;
    int menuProgram = -1;
};

struct Report
{
    std::vector<Finding> findings; // in the order of the file's sections and keys
    // The files the shell would show and play, as found (native paths), each once in the order met: the start
    // picture, the logo and the screenshot targets; the start tune and the background tracks.
    QStringList pictures;
    QStringList tracks;
    int ErrorCount() const;
    int WarningCount() const;
    bool HasErrors() const { return ErrorCount() > 0; }
};

struct Options
{
    // Measures the background tracks (the music settings' four commands). Without one, stored lengths are not
    // compared and unplayable tracks are not found; missing track files are reported all the same.
    platform::MediaControl* media = nullptr;
};

// Checks the configuration file at iniPath (native path) against the folder it lies in, the shell's folder.
// The file is shown under its file name.
Report CheckFile(const QString& iniPath, const Options& options = {});

// Checks configuration text held in memory (what Save would write) as if it lay in discRoot (a native folder,
// with or without trailing separator), shown as shownFileName.
Report CheckText(const QByteArray& iniBytes, const QString& discRoot, const QString& shownFileName,
                 const Options& options = {});

// The values of a loaded configuration written in another shape than their notation, so that they read as
// another value (MisreadValue findings only, in file order): a font size without its leading zeros, a colour
// component above 255, an icon number of two digits. No file is looked at; the reader is only read. What Open
// tells the author about a file edited by hand.
Report CheckValues(IniReader& reader, const QString& shownFileName);

// The kind's name as written in the enumeration ("MissingFile"), for machine-readable output.
const char* KindName(Kind kind);

// "error" or "warning", in the interface language.
QString SeverityText(Severity severity);

// One line per finding as compilers print them, "lumirra.ini: [Section_2] Btn3_4: error: ...", without a
// trailing newline. Section and key are left out when empty.
QString FormatLine(const Finding& finding);

} // namespace disc_check
