/*
 * Base class for tests that work the editor window through its own widgets. A derived test calls
 * MakeWindow before and DropWindow after each test function, and in between types, clicks and
 * reads texts by control number. Window, fake services and temporary folder are held together, and
 * the window must go first because it was built on the other two. A failed QVERIFY in a helper
 * leaves only that helper: the failure is recorded, but the calling test runs on.
 */
#pragma once

#include "common/widgets/control_lookup.h"
#include "configurator/CConfigDlg.h"
#include "configurator/CIconButton.h"
#include "tests/support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A fresh editor window over fake services for every test function, with its program folder in a temporary
// folder, and the user's settings beside it. Helpers drive the real controls by control number.
class EditorFixture : public QObject
{
protected:
    using Answer = platform::Prompts::Answer;

    void MakeWindow()
    {
        m_services = std::make_unique<FakeServices>();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // The user's settings (recent files) of every window under test live in its temporary folder.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder->filePath(QStringLiteral("settings")));
        // Built last: it takes the services and the folder, and the settings path must be in place
        // before the window can look for recent files.
        m_dlg = std::make_unique<CConfigDlg>(m_services->All(), m_folder->path());
        m_dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    }

    // The window goes before the services it was given. An answer still queued means that a prompt
    // the test expected never appeared, so it counts as a failure.
    void DropWindow()
    {
        m_dlg.reset();
        if (m_services)
            QCOMPARE(m_services->prompts.PendingAnswers(), 0);
        m_services.reset();
        m_folder.reset();
    }

    // Writes a file (and the folders it lies in), executable when asked.
    static void WriteFile(const QString& path, const QByteArray& content, bool executable = false)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // The execute right is added to the rights the file already has, so reading and writing
        // stay possible.
        if (executable)
            QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }

    template <typename T = QWidget> T* Control(int id)
    {
        T* control = FindControl<T>(m_dlg.get(), id);
        if (control == nullptr)
            qWarning("no control %d", id);
        return control;
    }

    // An unknown number or another kind of widget gives an empty string, since qobject_cast passes
    // a null pointer through as null.
    QString Text(int id)
    {
        QWidget* control = Control(id);
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return button->text();
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            return memo->toPlainText();
        if (auto* group = qobject_cast<QGroupBox*>(control))
            return group->title();
        return QString();
    }

    void Click(int id)
    {
        auto* button = Control<QAbstractButton>(id);
        QVERIFY(button);
        // A disabled button would ignore the click and the test would run on, so this is made a
        // failure.
        QVERIFY2(button->isEnabled(), qPrintable(QStringLiteral("control %1 is disabled").arg(id)));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Replaces the text of a line edit by typing, as the author does.
    void Type(int id, const QString& text)
    {
        // Real key events run the field's validator and its edit signals, which setText would
        // partly bypass. Deleting first lets an empty text clear the field.
        auto* edit = Control<QLineEdit>(id);
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    void ClickRow(int listId, int row, bool doubleClick = false)
    {
        auto* list = Control<QListWidget>(listId);
        QVERIFY(list);
        QVERIFY(row < list->count());
        // The item rectangle is in viewport coordinates, so the click has to go to the viewport
        // and not to the list.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        if (doubleClick)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    void AddSection(const QString& name)
    {
        Type(1024, name);
        Click(1016);
    }

    void AddProgram(const QString& name)
    {
        Type(1025, name);
        Click(1026);
    }

    QStringList Items(int listId)
    {
        QStringList items;
        auto* list = Control<QListWidget>(listId);
        // A missing list ends the loop at once and gives an empty result.
        for (int i = 0; list && i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

    // Members are destroyed in reverse order, so the window still goes first if DropWindow did not
    // run to its end.
    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<CConfigDlg> m_dlg;
};
