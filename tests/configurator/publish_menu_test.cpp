// File > Publish: which configuration the publish dialog starts from, and the save prompt before it.

#include "configurator/CPublishDlg.h"
#include "configwin_editor_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

class PublishMenuTest : public EditorFixture
{
    Q_OBJECT

private slots:
    void init() { MakeWindow(); }
    void cleanup() { DropWindow(); }

    void startsFromTheSavedFileInTheProject();
    void startsFromTheProjectFolderWhenSavedElsewhere();
    void startsFromNothingWhenNothingNamesADisc();
    void cancelledSavePromptOpensNoDialog();

private:
    // Triggers File > Publish; returns the project field of the dialog it opened (closing it), or nullopt when
    // no publish dialog came up.
    std::optional<QString> PublishField()
    {
        std::optional<QString> field;
        // The dialog runs modally: read it from inside its own event loop.
        QTimer::singleShot(0, this, [&field] {
            auto* dlg = qobject_cast<CPublishDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("projectEdit"));
            field = edit ? edit->text() : QStringLiteral("<no project field>");
            dlg->reject();
        });
        m_dlg->MenuAction(CConfigDlg::kCmdPublish)->trigger();
        QCoreApplication::processEvents();
        return field;
    }
    QString Disc() const { return QDir::toNativeSeparators(m_folder->filePath(QStringLiteral("disc"))); }
    void SaveAs(const QString& path)
    {
        m_services->prompts.QueueFile(path);
        m_dlg->RunMenuCommand(CConfigDlg::kCmdSaveAs);
        QVERIFY(QFile::exists(path));
    }
};

void PublishMenuTest::startsFromTheSavedFileInTheProject()
{
    QVERIFY(QDir().mkpath(Disc()));
    Type(1035, Disc() + QDir::separator());
    const QString ini = QDir(Disc()).filePath(QStringLiteral("menu.ini"));
    SaveAs(ini);
    QCOMPARE(PublishField(), std::optional<QString>(QDir::toNativeSeparators(ini)));
}

void PublishMenuTest::startsFromTheProjectFolderWhenSavedElsewhere()
{
    QVERIFY(QDir().mkpath(Disc()));
    Type(1035, Disc() + QDir::separator());
    SaveAs(m_folder->filePath(QStringLiteral("elsewhere.ini")));
    const std::optional<QString> field = PublishField();
    QVERIFY(field);
    QCOMPARE(QDir::cleanPath(QDir::fromNativeSeparators(*field)), QDir::cleanPath(m_folder->filePath("disc")));
}

void PublishMenuTest::startsFromNothingWhenNothingNamesADisc()
{
    // A fresh document: no project folder, nothing saved; the author picks the project in the dialog.
    QCOMPARE(PublishField(), std::optional<QString>(QString()));
}

void PublishMenuTest::cancelledSavePromptOpensNoDialog()
{
    AddSection(QStringLiteral("Tools"));
    m_services->prompts.QueueAnswer(Answer::Cancel);
    QCOMPARE(PublishField(), std::nullopt);
    QCOMPARE(m_services->prompts.Recorded().size(), 1);
}

QTEST_MAIN(PublishMenuTest)
#include "publish_menu_test.moc"
