/*
 * Sits between a ShellSession and a test: the session calls the ShellView half, which records, and
 * the test calls the ShellUnderTest half, which plays the user. Three kinds of record result:
 * order lists step names in sequence, the other public fields hold values or counts, and the
 * journal gets lines for windows. The session is created by Start, so Do and Session() may be used
 * only after it, while ExitCode, FullScreen and Ended also answer before.
 */
#pragma once

// The third toolkit: a ShellView that keeps what the session asks of it (control states, lists, places, the Tab
// order, the title) and writes its windows to the journal. It proves the view interface is enough to run every
// scenario, and lets the core tests read the session's steps.

#include "shell/core/shell_session.h"
#include "tests/conformance/shell_scenarios.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace conformance {

// The session holds this object as its view and Owner hands out its address, so it has to stay in
// place while the session lives.
class RecordingView : public shell::ShellView, public ShellUnderTest
{
public:
    RecordingView();
    ~RecordingView() override;

    // ShellView
    std::string DecodeText(const std::string& fileText) const override { return fileText; }
    // The handle is a non-const pointer while the method is const, hence the cast.
    services::OwnerHandle Owner() const override { return const_cast<RecordingView*>(this); }
    std::string Word(shell::Phrase phrase, const std::string& argument) const override
    {
        return shell::EnglishPhrase(phrase, argument);
    }
    void PrepareWindow() override
    {
        prepared = true;
        order.push_back("prepare");
    }
    void RunStartPicture(const std::string& picturePath, int seconds, const std::string& tunePath) override;
    std::optional<std::string> ReadWelcomeText(const std::string& path) override;
    bool RunWelcome(const shell::WelcomeRequest& request) override;
    void ShowPicture(const std::string& picturePath, int seconds) override;
    bool LoadLogo(const std::string& path) override;
    void SetTitle(const std::string& text, const std::string& accessibleName) override
    {
        order.push_back("title");
        title = text;
        accessibleTitle = accessibleName;
    }
    // Showing, enabling, captions and icons add nothing to order; just the last value for each id
    // is kept.
    void ShowControl(int id, bool shown) override { visible[id] = shown; }
    // The parameter hides the map of the same name, so this-> is needed.
    void EnableControl(int id, bool enabled) override { this->enabled[id] = enabled; }
    void FillList(int id, const std::vector<std::string>& rows, const std::string& separator) override;
    void HighlightRow(int id, int row) override
    {
        highlighted[id] = row;
        order.push_back("highlight");
    }
    void ShowComments(const std::string& comment1, const std::string& comment2) override
    {
        order.push_back("comments");
        comments = { comment1, comment2 };
    }
    void SetButtonLook(const config::RgbTriple& captionColor, bool flat) override;
    void SetButtonCaption(int id, const std::string& caption, const std::string& spokenName) override
    {
        captions[id] = { caption, spokenName };
    }
    void SetButtonIcon(int id, int iconResource) override { icons[id] = iconResource; }
    void ApplyLook(const shell::ShellModel&) override
    {
        // Counted, not stored: a test can see how often the look was applied, but not with which
        // model.
        ++looks;
        order.push_back("look");
    }
    void SetClock(const ClockTexts& texts) override
    {
        clock = texts;
        order.push_back("clock");
    }
    void StartClock() override
    {
        clockRunning = true;
        order.push_back("timer");
    }
    void PlaceWindow(const LayoutRect& outer) override
    {
        window = outer;
        order.push_back("window");
    }
    void PlaceControls(const std::map<int, LayoutRect>& controls) override
    {
        places = controls;
        order.push_back("controls");
    }
    void TextureButtons(const TextureParams&) override
    {
        ++texturings;
        order.push_back("textures");
    }
    void PlaceLogo(int referenceWidth, bool shown) override
    {
        logo = { referenceWidth, shown };
        order.push_back("logo");
    }
    void SetTabOrder(const std::vector<int>& ids) override
    {
        tabOrder = ids;
        order.push_back("tab");
    }
    void Repaint() override
    {
        ++repaints;
        order.push_back("repaint");
    }
    // Nothing closes here. The call is noted and Ended turns true, but the session stays usable,
    // so a second ending would show as a second entry.
    void EndWindow(bool accepted) override { endings.push_back(accepted); }

    // ShellUnderTest
    std::string DiscFolder() const override { return m_folder; }
    recording::ScriptedPrompts& Prompts() override { return m_fakes.prompts; }
    void SetJournal(recording::Journal& journal) override;
    void SetWelcomeAnswer(bool accepts) override { m_welcomeAnswer = accepts; }
    bool Start() override;
    void Do(const Step& step) override;
    bool Ended() const override { return !endings.empty(); }
    // -1 means that no session has been created yet.
    int ExitCode() const override { return m_session ? m_session->ExitCode() : -1; }
    bool SlotEnabled(int slot) const override;
    bool FullScreen() const override { return m_session && m_session->IsFullScreen(); }
    std::vector<int> TabOrder() const override { return tabOrder; }
    std::string Title() const override { return title; }

    // Needs a prior call of Start, whatever it returned: the session is created before its own
    // Start runs.
    shell::ShellSession& Session() { return *m_session; }
    recording::FakeServices& Fakes() { return m_fakes; }

    // What the session asked: the steps in order (a name each), then what each left.
    std::vector<std::string> order;
    bool prepared = false;
    std::string title;
    std::string accessibleTitle;
    // An id the session has not mentioned has no entry and counts as hidden; the same holds for
    // enabled.
    std::map<int, bool> visible;
    std::map<int, bool> enabled;
    std::map<int, std::vector<std::string>> lists;
    // Written from two sides: by the session through HighlightRow and by a PickSection step in Do.
    std::map<int, int> highlighted;
    std::pair<std::string, std::string> comments;
    std::map<int, std::pair<std::string, std::string>> captions; // caption, spoken name
    std::map<int, int> icons;
    int looks = 0;
    ClockTexts clock;
    bool clockRunning = false;
    LayoutRect window;
    std::map<int, LayoutRect> places;
    int texturings = 0;
    // The reference width and whether the logo is shown.
    std::pair<int, bool> logo{ 0, false };
    std::vector<int> tabOrder;
    int repaints = 0;
    // One entry for each EndWindow call, holding its accepted flag.
    std::vector<bool> endings;
    std::vector<shell::WelcomeRequest> welcomes;

private:
    std::filesystem::path m_root;
    // The disc folder in UTF-8 with a final slash, so a file name can be appended directly.
    std::string m_folder;
    recording::FakeServices m_fakes;
    // Null until SetJournal; the methods that write to it check first, so the view also works
    // without a journal.
    recording::Journal* m_journal = nullptr;
    bool m_welcomeAnswer = true;
    // Declared last so that it is destroyed first, while the fakes and records it works with still
    // exist.
    std::unique_ptr<shell::ShellSession> m_session;
};

} // namespace conformance
