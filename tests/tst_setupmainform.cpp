// The frame every card's main window shares, driven through the first card's
// form: the Help menu keeps its entries and gains About after them, the
// About box says what the program is and Esc closes it, and F1 does what
// the help entry does.

#include "SetupCtrls/AboutBox.h"
#include "SetupCtrls/HelpForm.h"
#include "app/MainForm.h"
#include "platform/Application.h"
#include "tests/FormComponent.h"

#include <QMenu>
#include <QtTest>

class TestSetupMainForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;

    static TProgramInfo Program()
    {
        TProgramInfo program;
        program.Name = QStringLiteral("rxline-setup");
        program.DisplayName = QStringLiteral("RX-LINE Setup");
        program.Version = QStringLiteral("7.8.9");
        program.Description = QStringLiteral("Guide for <jumpers> & cards.");
        program.Copyright = QStringLiteral("Copyright 2026 the developers");
        program.Licence = QStringLiteral("All rights reserved.");
        return program;
    }

    QAction *Entry(const char *name) const { return FormComponent<QAction>(Form.get(), name); }

private slots:
    void init()
    {
        Form = std::make_unique<TMainForm>();
        TApplication::Instance()->SetOnIdle(nullptr);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        Form->SetSup->CreateSupportWindows();
        QTRY_VERIFY(!Form->SetSup->HelpPending());
        Form->SetSup->HelpForm()->hide();
    }

    void cleanup() { Form.reset(); }

    // The entries a mouse user knows keep their place, caption and look (no
    // shortcut beside them); About follows them, usable once the program is
    // known.
    void helpMenuEndsWithAbout()
    {
        const QList<QAction *> entries = FormComponent<QMenu>(Form.get(), "Help1")->actions();
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[0]->objectName(), QStringLiteral("Howtousethisprogram1"));
        QCOMPARE(entries[0]->text(), QStringLiteral("H&ow to use this program"));
        QCOMPARE(entries[1]->objectName(), QStringLiteral("TechnicalSupport1"));
        QCOMPARE(entries[1]->text(), QStringLiteral("&Technical Support"));
        QVERIFY(entries[0]->shortcut().isEmpty() && entries[1]->shortcut().isEmpty());
        QVERIFY(entries[2]->isSeparator());
        QCOMPARE(entries[3]->objectName(), QStringLiteral("About1"));
        QVERIFY(!entries[3]->isEnabled());

        Form->SetProgram(Program());
        QCOMPARE(entries[3]->text(), QStringLiteral("&About RX-LINE Setup"));
        QVERIFY(entries[3]->isEnabled());
    }

    void aboutBoxSaysWhatTheProgramIs()
    {
        Form->SetProgram(Program());
        Entry("About1")->trigger();
        TAboutBox *box = Form->AboutBox();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->windowTitle(), QStringLiteral("About RX-LINE Setup"));
        QCOMPARE(box->accessibleName(), box->windowTitle());
        for (const char *shown : {"RX-LINE Setup", "Version 7.8.9", "Guide for &lt;jumpers&gt; &amp; cards.",
                                  "Copyright 2026 the developers", "All rights reserved."})
            QVERIFY2(box->text().contains(QLatin1String(shown)), shown);

        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_VERIFY(!box->isVisible());
        // Shown again, it is the same box.
        Entry("About1")->trigger();
        QCOMPARE(Form->AboutBox(), box);
        QTRY_VERIFY(box->isVisible());
        box->close();
    }

    void f1ShowsTheHelpWindow()
    {
        QVERIFY(!Form->SetSup->HelpForm()->isVisible());
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTest::keyClick(Form.get(), Qt::Key_F1);
        QTRY_VERIFY(Form->SetSup->HelpForm()->isVisible());
    }
};

QTEST_MAIN(TestSetupMainForm)
#include "tst_setupmainform.moc"
