// Every label, button and field text of every configurator window fits its control, in Russian and in English,
// with the fonts the kit installs (the dialog face "MS Sans Serif" stands for Liberation Sans) and the values of
// the demo disc, whose captions, file names and style are as long as a real disc's.

#include "common/core/ini_reader.h"
#include "common/widgets/CAboutDlg.h"
#include "common/widgets/control_lookup.h"
#include "common/widgets/font_substitutes.h"
#include "configurator/CCheckDlg.h"
#include "configurator/CColorsDlg.h"
#include "configurator/CConfigDlg.h"
#include "configurator/CFontsDlg.h"
#include "configurator/CIconIdDlg.h"
#include "configurator/CMusicDlg.h"
#include "configurator/CPicturesDlg.h"
#include "configurator/CPrimarySettingsDlg.h"
#include "configurator/CPublishDlg.h"
#include "configurator/core/config_reader.h"
#include "configurator/interface_language.h"
#include "disckit/disc_check.h"
#include "tests/support/FakeServices.h"
#include "text_fit.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

const QString kDemoFolder = QStringLiteral(LUMIRRA_EXAMPLES_DIR "/demo-disc");

// The demo disc as the editor holds it after Open, with the widest button style.
ProjectModel DemoModel()
{
    ProjectModel model = MakeStartupModel("/opt/menuforge/");
    IniReader reader;
    reader.SetPath(QFile::encodeName(kDemoFolder + QStringLiteral("/lumirra.ini")).toStdString());
    if (!reader.Load())
        qFatal("the demo disc cannot be read");
    ReadConfigFile(model, reader);
    model.ProjectPath = QFile::encodeName(kDemoFolder + QLatin1Char('/')).toStdString();
    model.Style = "HARDBUMP";
    return model;
}

} // namespace

class LayoutTextsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();
    void aboutBoxCreditsLeaveNoEmptyBand();

private:
    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<QTemporaryDir> m_folder;
};

using WindowMaker = std::function<QWidget*(platform::Services, QTemporaryDir&)>;
Q_DECLARE_METATYPE(WindowMaker)

void LayoutTextsFitTest::initTestCase()
{
    // As the program starts: the dialog face is substituted by what the kit installs.
    InstallFontSubstitutes();
    QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Sans Serif"), 8)).family(), QStringLiteral("Liberation Sans"));
    QVERIFY2(RussianTranslationAvailable(), "the Russian texts are not built into the program");
}

void LayoutTextsFitTest::cleanup()
{
    ApplyInterfaceLanguage(InterfaceLanguage::Russian);
    m_services.reset();
    m_folder.reset();
}

void LayoutTextsFitTest::everyTextFits_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<bool>("english");

    const std::pair<const char*, WindowMaker> windows[] = {
        { "main window",
          [](platform::Services services, QTemporaryDir& folder) -> QWidget* {
              return new CConfigDlg(services, folder.path());
          } },
        { "primary settings",
          [](platform::Services services, QTemporaryDir&) -> QWidget* {
              return new CPrimarySettingsDlg(services, DemoModel());
          } },
        { "fonts",
          [](platform::Services services, QTemporaryDir&) -> QWidget* {
              return new CFontsDlg(services, DemoModel());
          } },
        { "colors",
          [](platform::Services services, QTemporaryDir&) -> QWidget* {
              return new CColorsDlg(services, DemoModel());
          } },
        { "pictures",
          [](platform::Services services, QTemporaryDir&) -> QWidget* {
              ProjectModel model = DemoModel();
              model.StartPicFile = "pics\\start.png";
              return new CPicturesDlg(services, model);
          } },
        { "music",
          [](platform::Services services, QTemporaryDir&) -> QWidget* {
              return new CMusicDlg(services, DemoModel());
          } },
        { "icon ids", [](platform::Services, QTemporaryDir&) -> QWidget* { return new CIconIdDlg(); } },
        { "about",
          [](platform::Services services, QTemporaryDir&) -> QWidget* {
              return new CAboutDlg(services, CAboutDlg::Program::Configurator);
          } },
        { "check project",
          [](platform::Services, QTemporaryDir&) -> QWidget* {
              auto* dialog = new CCheckDlg([] {
                  return disc_check::CheckText(
                      "[Settings]\r\nAmountOfSections=1\r\n[Fonts]\r\nBigNameFont=Arial,56\r\n", QDir::tempPath(),
                      QStringLiteral("lumirra.ini"));
              });
              dialog->Recheck();
              return dialog;
          } },
        { "publish",
          [](platform::Services services, QTemporaryDir&) -> QWidget* {
              // A path of a fixed length: the checkout's own would make the fit depend on where it lies.
              return new CPublishDlg(services.prompts, QStringLiteral("/media/disc/lumirra.ini"));
          } },
    };
    for (const auto& [name, make] : windows) {
        QTest::addRow("%s, Russian", name) << make << false;
        QTest::addRow("%s, English", name) << make << true;
    }
}

void LayoutTextsFitTest::everyTextFits()
{
    QFETCH(WindowMaker, make);
    QFETCH(bool, english);
    m_services = std::make_unique<FakeServices>();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    ApplyInterfaceLanguage(english ? InterfaceLanguage::English : InterfaceLanguage::Russian);
    std::unique_ptr<QWidget> window(make(m_services->All(), *m_folder));
    if (auto* editor = qobject_cast<CConfigDlg*>(window.get())) {
        // The demo disc opened and its first program chosen, so every field shows a value, in the language of
        // the row (the editor itself starts in Russian).
        m_services->prompts.QueueFile(kDemoFolder + QStringLiteral("/lumirra.ini"));
        editor->RunMenuCommand(CConfigDlg::kCmdOpen);
        if (english)
            editor->RunMenuCommand(CConfigDlg::kCmdSwitchLanguage);
        auto* sections = FindControl<QListWidget>(editor, 1003);
        sections->setCurrentRow(0);
        FindControl<QListWidget>(editor, 1004)->setCurrentRow(0);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList cuts = text_fit::Cuts(window.get());
    QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("\n") + cuts.join(QLatin1Char('\n'))));
}

void LayoutTextsFitTest::aboutBoxCreditsLeaveNoEmptyBand()
{
    m_services = std::make_unique<FakeServices>();
    CAboutDlg box(m_services->All(), CAboutDlg::Program::Configurator);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The rows of the credits' box that the text covers, as drawn: the room it leaves above and below is shared.
    auto* credits = FindControl<QLabel>(&box, 1011);
    const QImage drawn = credits->grab().toImage();
    const QColor background = drawn.pixelColor(0, 0);
    int first = -1;
    int last = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixelColor(x, y) != background) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    QVERIFY(first >= 0);
    const int above = first;
    const int below = drawn.height() - 1 - last;
    QVERIFY2(std::abs(above - below) <= 3,
             qPrintable(QStringLiteral("%1 px above, %2 px below").arg(above).arg(below)));
}

QTEST_MAIN(LayoutTextsFitTest)
#include "layout_texts_fit_test.moc"
