// Qt's standard buttons in the desktop's language: the exit question's Yes and No on a Russian desktop.

#include "platform/QtPrompts.h"
#include "platform/qt_translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class QtTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    // One process, one language: English first (nothing installed), then Russian.
    void englishKeepsQtsTexts()
    {
        QVERIFY(!platform::InstallQtTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
        QCOMPARE(ButtonTexts(), (QStringList{ QStringLiteral("&Yes"), QStringLiteral("&No") }));
    }
    void russianDesktopGivesRussianYesAndNo()
    {
        QVERIFY(platform::InstallQtTranslations(QLocale(QLocale::Russian, QLocale::Russia)));
        QCOMPARE(ButtonTexts(), (QStringList{ QStringLiteral("&Да"), QStringLiteral("&Нет") }));
    }

private:
    // The texts of the Yes and No buttons of the question the shell asks before it ends, read while it is shown;
    // it is then answered No.
    static QStringList ButtonTexts()
    {
        QStringList texts;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            seen = true;
            for (const auto which : { QMessageBox::Yes, QMessageBox::No }) {
                if (QAbstractButton* button = box->button(which))
                    texts << button->text();
            }
            box->button(QMessageBox::No)->click();
        });
        platform::QtPrompts prompts;
        const auto answer = prompts.Message(nullptr, QStringLiteral("You want to live ?"), QStringLiteral("Exit"),
                                            platform::Prompts::Buttons::YesNo, platform::Prompts::Icon::Question);
        if (!seen || answer != platform::Prompts::Answer::No)
            return { QStringLiteral("(no question shown)") };
        return texts;
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
