// The settings dialogs and the icon viewer as a screen reader and a keyboard user meet them: every control
// named in the interface's language, symbol and icon buttons named as their tooltips say, real roles and states,
// Tab through the rows in the order they are placed, and no two mnemonics alike.

#include "configurator/CColorsDlg.h"
#include "configurator/CFontsDlg.h"
#include "configurator/CIconIdDlg.h"
#include "configurator/CMusicDlg.h"
#include "configurator/CPicturesDlg.h"
#include "configurator/CPrimarySettingsDlg.h"
#include "dialogs_test_support.h"
#include "tests/support/AccessibilityAudit.h"
#include "tests/support/FakeServices.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <QTranslator>

namespace {

enum class Dialog { Primary, Fonts, Colors, Pictures, Music, IconId };

const char* const kDialogNames[] = { "primary", "fonts", "colors", "pictures", "music", "icon id" };
constexpr Dialog kAllDialogs[]
    = { Dialog::Primary, Dialog::Fonts, Dialog::Colors, Dialog::Pictures, Dialog::Music, Dialog::IconId };

// A model whose switches differ from one another, so a state read from the wrong control shows.
ProjectModel AuditModel()
{
    ProjectModel model = MakeStartupModel("/tmp/tool/");
    model.ProjectPath = "/tmp/tool/";
    model.FastExit = "Y";
    model.DoubleCommentWindow = "N";
    model.VisibleFSButton = "N";
    model.Btn[2].caption = "N";
    return model;
}

std::unique_ptr<QDialog> Make(Dialog dialog, platform::Services services, const ProjectModel& model)
{
    switch (dialog) {
    case Dialog::Primary:
        return std::make_unique<CPrimarySettingsDlg>(services, model);
    case Dialog::Fonts:
        return std::make_unique<CFontsDlg>(services, model);
    case Dialog::Colors:
        return std::make_unique<CColorsDlg>(services, model);
    case Dialog::Pictures:
        return std::make_unique<CPicturesDlg>(services, model);
    case Dialog::Music:
        return std::make_unique<CMusicDlg>(services, model);
    case Dialog::IconId:
        return std::make_unique<CIconIdDlg>();
    }
    return nullptr;
}

// A control by number, or by object name for the few controls the templates number none.
QWidget* Control(QWidget* root, const QString& key)
{
    bool numeric = false;
    const int id = key.toInt(&numeric);
    return numeric ? FindControl<QWidget>(root, id) : root->findChild<QWidget*>(key);
}

// The texts that carry a mnemonic a user can press with Alt: buttons, group titles, and labels with a buddy.
QStringList MnemonicTexts(QWidget* dialog)
{
    QStringList texts;
    for (auto* button : dialog->findChildren<QAbstractButton*>())
        texts << button->text();
    for (auto* group : dialog->findChildren<QGroupBox*>())
        texts << group->title();
    for (auto* label : dialog->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr)
            texts << label->text();
    }
    return texts;
}

// One control per dialog, named in each language: by its buddy label, by its row, or for what it does.
struct SpokenName
{
    Dialog dialog;
    const char* control;
    const char* english;
    const char* russian;
};
const SpokenName kSpokenNames[] = {
    { Dialog::Primary, "1001", "Disk name big", "Название диска" }, // buddy label
    { Dialog::Primary, "1040", "Btn 3 in use", "Кн. 3 используется" }, // check box without a caption
    { Dialog::Primary, "1141", "Next macro message", "Следующее сообщение" }, // ">"
    { Dialog::Fonts, "1059", "Disk name small: size", "Дополнение к названию: размер" },
    { Dialog::Colors, "1086", "Progs windows Bkg: green", "Окна программ (фон): зелёный" },
    { Dialog::Pictures, "1031", "Browse for the logotip", "Выбрать файл логотипа" },
    { Dialog::Music, "1173", "Browse for BkgMus2", "Выбрать файл BkgMus2" },
    { Dialog::IconId, "icon133", "Icon 133", "Иконка 133" },
    { Dialog::IconId, "iconGroup", "Icon ids", "Номера иконок" }, // a group without a visible title
};

} // namespace

Q_DECLARE_METATYPE(Dialog)

class TestAccessDialogs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<QTranslator> m_russian;
    std::unique_ptr<QDialog> m_dialog;

    void Open(Dialog dialog, bool russian = false)
    {
        if (russian) {
            m_russian = std::make_unique<QTranslator>();
            QVERIFY(dialogs_test::InstallRussian(*m_russian));
        }
        m_dialog = Make(dialog, m_fakes->All(), AuditModel());
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

private slots:
    void init() { m_fakes = std::make_unique<FakeServices>(); }
    void cleanup()
    {
        m_dialog.reset();
        m_russian.reset();
        QCOMPARE(m_fakes->prompts.UnexpectedCount(), 0);
    }

    // Every control has a name; one control per dialog shows that the names follow the language.
    void everyControlNamedInTheInterfaceLanguage_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        for (const auto& row : kSpokenNames) {
            const QString dialog = QString::fromLatin1(kDialogNames[int(row.dialog)]) + QLatin1Char(' ')
                + QString::fromLatin1(row.control);
            QTest::newRow(qPrintable(dialog + QStringLiteral(" en")))
                << row.dialog << false << QString::fromLatin1(row.control) << QString::fromUtf8(row.english);
            QTest::newRow(qPrintable(dialog + QStringLiteral(" ru")))
                << row.dialog << true << QString::fromLatin1(row.control) << QString::fromUtf8(row.russian);
        }
    }
    void everyControlNamedInTheInterfaceLanguage()
    {
        QFETCH(Dialog, dialog);
        QFETCH(bool, russian);
        QFETCH(QString, control);
        QFETCH(QString, name);
        Open(dialog, russian);
        const QStringList unnamed = access_audit::Unnamed(m_dialog.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        QWidget* widget = Control(m_dialog.get(), control);
        QVERIFY(widget != nullptr);
        QCOMPARE(access_audit::NameOf(widget), name);

        // Qt names a control without a label after the group box around it, which hides a missing name: no
        // control may speak only its group's title.
        for (const access_audit::Control& c : access_audit::Controls(m_dialog.get())) {
            for (QObject* up = c.object->parent(); up != nullptr; up = up->parent()) {
                if (auto* group = qobject_cast<QGroupBox*>(up))
                    QVERIFY2(c.name != access_audit::NameOf(group), qPrintable(c.where));
            }
        }

        // A button without a caption of its own, or whose caption is only a symbol, is named for what it does,
        // and its tooltip says the same to a sighted user.
        for (auto* button : m_dialog->findChildren<QAbstractButton*>()) {
            if (!button->text().isEmpty() && button->accessibleName().isEmpty())
                continue;
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
            QCOMPARE(button->toolTip(), access_audit::NameOf(button));
        }

        // Alt plus a letter must lead to one place only.
        QMap<QKeySequence, QString> seen;
        for (const QString& text : MnemonicTexts(m_dialog.get())) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty())
                continue;
            QVERIFY2(!seen.contains(key), qPrintable(seen.value(key) + QStringLiteral(" / ") + text));
            seen.insert(key, text);
        }
    }

    // An open dialog follows a change of the interface language: the names set in code are set again.
    void namesFollowALanguageSwitch_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("russian");
        for (const SpokenName& row : kSpokenNames) {
            QTest::addRow("%s %s", kDialogNames[int(row.dialog)], row.control)
                << row.dialog << QString::fromLatin1(row.control) << QString::fromUtf8(row.russian);
        }
    }
    void namesFollowALanguageSwitch()
    {
        QFETCH(Dialog, dialog);
        QFETCH(QString, control);
        QFETCH(QString, russian);
        Open(dialog);
        QWidget* widget = Control(m_dialog.get(), control);
        QVERIFY(widget != nullptr);
        QVERIFY(access_audit::NameOf(widget) != russian);
        m_russian = std::make_unique<QTranslator>();
        QVERIFY(dialogs_test::InstallRussian(*m_russian));
        QTRY_COMPARE(access_audit::NameOf(widget), russian);
    }

    // The role a reader announces and the states it reads, for the controls whose state carries a value.
    void rolesAndStates_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("checkable");
        const int check = QAccessible::CheckBox;
        const int edit = QAccessible::EditableText;
        const int button = QAccessible::PushButton;
        // clang-format off
        QTest::newRow("primary: Fast Exit Y") << Dialog::Primary << "1050" << check << true << false << false << true;
        QTest::newRow("primary: Double comment N") << Dialog::Primary << "1052" << check << false << false << false << true;
        QTest::newRow("primary: slot 1 in use") << Dialog::Primary << "1038" << check << true << false << false << true;
        QTest::newRow("primary: slot 3 unused") << Dialog::Primary << "1040" << check << false << false << false << true;
        QTest::newRow("primary: slot 3 caption off") << Dialog::Primary << "1069" << edit << false << false << true << false;
        QTest::newRow("primary: Max caption off") << Dialog::Primary << "1096" << edit << false << false << true << false;
        QTest::newRow("primary: Exit caption on") << Dialog::Primary << "1103" << edit << false << false << false << false;
        QTest::newRow("primary: slot letter read-only") << Dialog::Primary << "1073" << edit << false << true << false << false;
        QTest::newRow("primary: macro number read-only") << Dialog::Primary << "1195" << edit << false << true << false << false;
        QTest::newRow("primary: style read-only") << Dialog::Primary << "1143" << edit << false << true << false << false;
        QTest::newRow("primary: action button") << Dialog::Primary << "1066" << button << false << false << false << false;
        QTest::newRow("fonts: size edit") << Dialog::Fonts << "1058" << edit << false << false << false << false;
        QTest::newRow("fonts: font list") << Dialog::Fonts << "picker1062" << int(QAccessible::ComboBox) << false << false << false << false;
        QTest::newRow("colors: red edit") << Dialog::Colors << "1064" << edit << false << false << false << false;
        QTest::newRow("pictures: browse") << Dialog::Pictures << "1030" << button << false << false << false << false;
        QTest::newRow("music: listen toggle") << Dialog::Music << "play1" << check << false << false << false << true;
        QTest::newRow("icon id: picture") << Dialog::IconId << "icon011" << int(QAccessible::Graphic) << false << true << false << false;
        // clang-format on
    }
    void rolesAndStates()
    {
        QFETCH(Dialog, dialog);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(bool, checked);
        QFETCH(bool, readOnly);
        QFETCH(bool, disabled);
        QFETCH(bool, checkable);
        Open(dialog);
        QWidget* widget = Control(m_dialog.get(), control);
        QVERIFY(widget != nullptr);
        const access_audit::Control found = access_audit::Find(m_dialog.get(), access_audit::NameOf(widget));
        QCOMPARE(found.object, widget);
        QCOMPARE(int(found.role), role);
        QCOMPARE(bool(found.state.checked), checked);
        QCOMPARE(bool(found.state.readOnly), readOnly);
        QCOMPARE(bool(found.state.disabled), disabled);
        QCOMPARE(bool(found.state.checkable), checkable);
    }

    // The eight rows of the primary settings repeat the same four action captions; what a reader speaks after
    // the name tells the slot.
    void actionButtonsTellTheirSlot_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("description");
        QTest::newRow("en") << false << QStringLiteral("Btn 2: Pic");
        QTest::newRow("ru") << true << QStringLiteral("Кн. 2: Скр.Ш.");
    }
    void actionButtonsTellTheirSlot()
    {
        QFETCH(bool, russian);
        QFETCH(QString, description);
        Open(Dialog::Primary, russian);
        QAccessibleInterface* button
            = QAccessible::queryAccessibleInterface(FindControl<QWidget>(m_dialog.get(), 1125));
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(QAccessible::Description), description);
    }

    // Escape cancels every dialog. Enter in an edit is OK, through the same checks as a click on OK; Enter on a
    // focused button presses that button.
    void enterAndEscape_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result"); // -1: still open
        QTest::addColumn<QString>("message");
        const int open = -1;
        // From the first edit of each dialog (the viewer has only its OK button).
        const char* const firstControl[] = { "1000", "1062", "1064", "1005", "1084", "okButton" };
        for (Dialog d : kAllDialogs) {
            QTest::addRow("%s: Escape", kDialogNames[int(d)])
                << d << firstControl[int(d)] << int(Qt::Key_Escape) << int(QDialog::Rejected) << QString();
        }
        QTest::newRow("fonts: Enter in a face")
            << Dialog::Fonts << "1062" << int(Qt::Key_Return) << int(QDialog::Accepted) << QString();
        QTest::newRow("colors: Enter in a field")
            << Dialog::Colors << "1064" << int(Qt::Key_Enter) << int(QDialog::Accepted) << QString();
        QTest::newRow("pictures: Enter in a file")
            << Dialog::Pictures << "1005" << int(Qt::Key_Return) << int(QDialog::Accepted) << QString();
        QTest::newRow("music: Enter in a file")
            << Dialog::Music << "1084" << int(Qt::Key_Return) << int(QDialog::Accepted) << QString();
        QTest::newRow("icon id: Enter") << Dialog::IconId << "okButton" << int(Qt::Key_Return) << int(QDialog::Accepted)
                                        << QString();
        // OK's size checks, which a new project passes as it opens.
        QTest::newRow("primary: Enter presses OK")
            << Dialog::Primary << "1000" << int(Qt::Key_Return) << int(QDialog::Accepted) << QString();
        QTest::newRow("primary: Enter on \">\" presses it")
            << Dialog::Primary << "1141" << int(Qt::Key_Return) << open << QString();
    }
    void enterAndEscape()
    {
        QFETCH(Dialog, dialog);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, result);
        QFETCH(QString, message);
        if (!message.isEmpty())
            m_fakes->prompts.QueueAnswer(platform::Prompts::Answer::Ok);
        Open(dialog);
        QWidget* widget = Control(m_dialog.get(), focus);
        QVERIFY(widget != nullptr);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key(key));
        if (result == -1) {
            QVERIFY(m_dialog->isVisible());
        } else {
            QVERIFY(!m_dialog->isVisible());
            QCOMPARE(m_dialog->result(), result);
        }
        QCOMPARE(m_fakes->prompts.PendingAnswers(), 0);
        if (!message.isEmpty())
            QCOMPARE(m_fakes->prompts.Recorded().last().text, message);
        if (focus == QLatin1String("1141"))
            QCOMPARE(FindControl<QLineEdit>(m_dialog.get(), 1195)->text(), QStringLiteral("1"));
    }

    // The colour swatch beside a row speaks the colour it shows, and follows a new pick.
    void colourSwatchSpeaksItsColour()
    {
        Open(Dialog::Colors);
        auto* swatch = m_dialog->findChild<QLabel*>(QStringLiteral("swatchNameText"));
        QVERIFY(swatch != nullptr);
        QCOMPARE(access_audit::NameOf(swatch), QStringLiteral("Disk name Text: red 0, green 0, blue 255"));
        m_fakes->prompts.QueueColor(QColor(10, 20, 30));
        dialogs_test::ClickControl(m_dialog.get(), 1190);
        QCOMPARE(access_audit::NameOf(swatch), QStringLiteral("Disk name Text: red 10, green 20, blue 30"));
    }

    // Tab visits every control that takes the focus exactly once; where the order is written out, in that order
    // (the cycle may start anywhere in it).
    void tabVisitsEveryControlInRowOrder_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QStringList>("order");
        const QStringList none;
        QTest::newRow("primary") << Dialog::Primary << none;
        QTest::newRow("fonts") << Dialog::Fonts
                               << QStringList{ "Disk name big",
                                               "Font for Disk name big",
                                               "Disk name big: size",
                                               "Disk name small",
                                               "Font for Disk name small",
                                               "Disk name small: size",
                                               "Comments",
                                               "Font for Comments",
                                               "Comments: size",
                                               "Progs windows",
                                               "Font for Progs windows",
                                               "Progs windows: size",
                                               "Clock Date",
                                               "Font for Clock Date",
                                               "Clock Date: size",
                                               "Clock Time",
                                               "Font for Clock Time",
                                               "Clock Time: size",
                                               "OK",
                                               "Cancel" };
        QTest::newRow("colors") << Dialog::Colors << none;
        QTest::newRow("pictures") << Dialog::Pictures
                                  << QStringList{ "Starting picture",
                                                  "Browse for the starting picture",
                                                  "N",
                                                  "sec  (max. 30)",
                                                  "Logotip",
                                                  "Browse for the logotip",
                                                  "N",
                                                  "Screen shot time",
                                                  "OK",
                                                  "Cancel" };
        QTest::newRow("music") << Dialog::Music << none;
        QTest::newRow("icon id") << Dialog::IconId << QStringList{ "OK" };
    }
    void tabVisitsEveryControlInRowOrder()
    {
        QFETCH(Dialog, dialog);
        QFETCH(QStringList, order);
        Open(dialog);
        const QStringList cycle = access_audit::TabCycle(m_dialog.get(), 256);
        QVERIFY(!cycle.isEmpty());

        QStringList focusable;
        for (auto* widget : m_dialog->findChildren<QWidget*>()) {
            if (widget->isVisibleTo(m_dialog.get()) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
                focusable << access_audit::NameOf(widget);
        }
        QStringList visited = cycle;
        visited.sort();
        focusable.sort();
        QCOMPARE(visited, focusable);

        if (order.isEmpty())
            return;
        const qsizetype start = order.indexOf(cycle.first());
        QVERIFY2(start >= 0, qPrintable(cycle.first()));
        const QStringList rotated = order.mid(start) + order.mid(0, start);
        QCOMPARE(cycle, rotated);
    }

    // Row order in the two dialogs with the most controls: each row of the primary settings' button slots, and
    // each colour's red, green, blue and Edit, are visited one after the other.
    void rowsAreVisitedWhole_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("primary slot 2") << Dialog::Primary
                                        << QStringList{ "Btn 2 in use", "Btn 2",         "Btn 2 icon", "Btn 2 function",
                                                        "Start",        "Open Dir",      "Text",       "Pic",
                                                        "Btn 3 in use", "Btn 3 function" }; // slot 3's edits are off
        QTest::newRow("colors clock time")
            << Dialog::Colors
            << QStringList{ "Clock time: red", "Clock time: green", "Clock time: blue", "Edit", "ButtonsText: red" };
        QTest::newRow("music BkgMus1") << Dialog::Music
                                       << QStringList{ "BkgMus1", "BkgMus1: length",   "Browse for BkgMus1",
                                                       "N",       "Listen to BkgMus1", "BkgMus2" };
    }
    void rowsAreVisitedWhole()
    {
        QFETCH(Dialog, dialog);
        QFETCH(QStringList, row);
        Open(dialog);
        const QStringList cycle = access_audit::TabCycle(m_dialog.get(), 256);
        const qsizetype start = cycle.indexOf(row.first());
        QVERIFY2(start >= 0, qPrintable(cycle.join(QStringLiteral(", "))));
        QCOMPARE(cycle.mid(start, row.size()), row);
    }
};

QTEST_MAIN(TestAccessDialogs)
#include "access_dialogs_test.moc"
