/*
 * Runs a ShellSession without real windows, over fake services and a temporary disc folder that
 * lives as long as the view. Start reads the configuration from that folder, so the files have to
 * be in it by then; Do then passes user steps to the session it built. What the session asks for
 * comes back as step names, stored state and journal lines. SetJournal has to come before Start
 * for the start-up lines to be kept.
 */
#include "tests/conformance/recording_view.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>

namespace conformance {

namespace {

std::string WithLf(std::string text)
{
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

} // namespace

RecordingView::RecordingView()
{
    // The counter keeps the folders of one process apart even if the random number repeats.
    static std::atomic<int> made{ 0 };
    m_root = std::filesystem::temp_directory_path()
        / ("shell-session-" + std::to_string(std::random_device{}()) + "-" + std::to_string(made++));
    std::filesystem::create_directories(m_root / "disc");
    m_folder = recording::PathUtf8(m_root / "disc") + "/";
}

RecordingView::~RecordingView()
{
    // The overload with an error code does not throw on a file system error, which matters in a
    // destructor; a folder that cannot be removed stays behind.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void RecordingView::RunStartPicture(const std::string& picturePath, int seconds, const std::string& tunePath)
{
    order.push_back("start picture");
    if (m_journal)
        m_journal->push_back("start picture " + picturePath + " " + std::to_string(seconds) + " " + tunePath);
}

std::optional<std::string> RecordingView::ReadWelcomeText(const std::string& path)
{
    const std::filesystem::path file = recording::Utf8Path(recording::PlainFiles::Native(path));
    std::error_code error;
    // A missing file or a folder gives nullopt, while an empty file gives an empty text.
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // At most 65536 bytes are read; gcount cuts the buffer to what came, and the text then ends at
    // its first zero byte.
    std::string text(std::size_t{ 65536 }, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    if (const std::size_t zero = text.find('\0'); zero != std::string::npos)
        text.resize(zero);
    return text;
}

bool RecordingView::RunWelcome(const shell::WelcomeRequest& request)
{
    order.push_back("welcome");
    welcomes.push_back(request);
    if (m_journal)
        m_journal->push_back("welcome " + request.header + "|" + request.okCaption + "|" + request.cancelCaption + "|"
                             + (request.licence ? "licence" : "normal") + "|" + std::to_string(request.width) + "x"
                             + std::to_string(request.height) + "|" + WithLf(request.text));
    return m_welcomeAnswer;
}

void RecordingView::ShowPicture(const std::string& picturePath, int seconds)
{
    if (m_journal)
        m_journal->push_back("picture " + picturePath + " " + std::to_string(seconds));
}

bool RecordingView::LoadLogo(const std::string& path)
{
    order.push_back("load logo");
    std::error_code error;
    return std::filesystem::is_regular_file(recording::Utf8Path(recording::PlainFiles::Native(path)), error);
}

void RecordingView::FillList(int id, const std::vector<std::string>& rows, const std::string&)
{
    order.push_back(id == shell::kSectionsListId ? "sections" : "programs");
    lists[id] = rows;
}

void RecordingView::SetButtonLook(const config::RgbTriple&, bool) { }

void RecordingView::SetJournal(recording::Journal& journal)
{
    // The journal is not owned and must outlive the calls that write to it. The fakes get the same
    // one, so their lines and the view's stand in one sequence.
    m_journal = &journal;
    m_fakes.JournalTo(journal);
}

bool RecordingView::Start()
{
    const shell::ShellLocation location = shell::ShellLocation::OfExecutable(m_folder + "lumirra");
    m_session = std::make_unique<shell::ShellSession>(
        m_fakes.Session(), *this, location,
        shell::LoadShellConfig(recording::PlainFiles::Native(m_folder + location.configName), location.configName,
                               location.programName));
    return m_session->Start();
}

void RecordingView::Do(const Step& step)
{
    using K = Step::Kind;
    switch (step.kind) {
    case K::PickSection:
        // A click on a row makes it current and picks it.
        if (highlighted[shell::kSectionsListId] != step.number) {
            // Stored before the call, so a HighlightRow from the session during SectionChanged has
            // the last word. Picking the row already highlighted sends SectionPicked alone.
            highlighted[shell::kSectionsListId] = step.number;
            m_session->SectionChanged(step.number);
        }
        m_session->SectionPicked(step.number);
        break;
    case K::PickProgram:
        // A row past the end of the list cannot be clicked, so the step is dropped.
        if (step.number < int(lists[shell::kProgramsListId].size()))
            m_session->ProgramChanged(step.number);
        break;
    case K::ClickSlot: {
        // Steps count slots from 1, the session and kSlotControls from 0: slot 3 is index 2.
        const int id = kSlotControls[std::size_t(step.number - 1)];
        if (visible[id] && enabled[id])
            m_session->SlotClicked(step.number - 1);
        break;
    }
    case K::ClickExit:
        if (visible[shell::kExitButtonId])
            m_session->ExitClicked();
        break;
    case K::SwitchMode:
        if (visible[shell::kFullScreenButtonId])
            m_session->SwitchMode();
        break;
    case K::Escape:
        // Bypasses the session, so no exit question can come up.
        EndWindow(false);
        break;
    case K::Enter:
        // Enter outside a button does nothing.
        break;
    case K::Tick:
        m_session->Tick();
        break;
    case K::MakeFolder:
        // RunScenario creates the folder itself.
        break;
    }
}

bool RecordingView::SlotEnabled(int slot) const
{
    const auto found = enabled.find(kSlotControls[std::size_t(slot - 1)]);
    return found != enabled.end() && found->second;
}

} // namespace conformance
