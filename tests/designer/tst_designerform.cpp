// A form using every component, compiled by uic as a program's form is: the
// components it makes carry the values the form gives them, and the
// references and the photograph it names are there before it is painted.

#include "ui_allwidgets.h"

#include "tests/ErrorLines.h"

#include <QtTest>

// Qt Test calls init before and cleanup after each test function and each data row, so every row
// works on a new form and a property changed by one row cannot reach the next.
class tst_DesignerForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formValues_data();
    void formValues();
    void structure();
    void unknownNameIsRefused_data();
    void unknownNameIsRefused();
    void namedReferencesAndPhotograph();
    void referenceToNothingIsRefused_data();
    void referenceToNothingIsRefused();

private:
    // setupUi parents every component it makes under this widget, so deleting it in cleanup frees
    // them all.
    QWidget *FForm = nullptr;
    // Holds typed pointers into FForm's children; they dangle between cleanup and the next init,
    // which fills them again.
    Ui::AllWidgetsForm FUi;
};

void tst_DesignerForm::init()
{
    FForm = new QWidget;
    FUi.setupUi(FForm);
}

void tst_DesignerForm::cleanup()
{
    delete FForm;
}

// Each row names a component, one of its properties and the value the form gives it; row tags read
// "component.property", as in "RangePanel.MemoHeight".
void tst_DesignerForm::formValues_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    auto row = [](const char *component, const char *property, const QVariant &expected) {
        QTest::addRow("%s.%s", component, property) << component << QByteArray(property) << expected;
    };
    row("BoardImage1", "CenterOnForm", false);
    row("BoardImage1", "Scale", false);
    row("BoardImage1", "AutoSize", false);
    row("BoardImage1", "Center", true);
    row("BoardImage1", "Stretch", true);
    row("BoardImage1", "Transparent", false);
    row("GainHighlight", "HighlightType", QVariant::fromValue(htCalibration));
    row("GainHighlight", "Title", QStringLiteral("&Gain Trim"));
    row("GainHighlight", "CreatePopup", false);
    row("GainHighlight", "JumperName", QStringLiteral("JP4"));
    row("FuseHighlight", "HighlightType", QVariant::fromValue(htOptions));
    row("RangePanel", "RadioEnabled", true);
    row("RangePanel", "MemoHeight", 40);
    // Colours are plain unsigned numbers here, so they can match a property of another numeric
    // type only through the text and integer fallbacks in formValues.
    row("RangePanel", "Color", 0x00FF0000u);
    row("RangePanel", "BevelOuter", QVariant::fromValue(bvRaised));
    row("RangePanel", "BevelInner", QVariant::fromValue(bvLowered));
    row("RangePanel", "BevelWidth", 2);
    row("RangePanel", "Lines", QStringList{QStringLiteral("First line."), QStringLiteral("Second line.")});
    row("RangePanel", "EntryStates", QStringList{QStringLiteral("open"), QStringLiteral("closed")});
    // Reference properties read back as the text name the form gives, not as the object it stands
    // for.
    row("GainHighlight", "RadioPanel", QStringLiteral("RangePanel"));
    row("BoardImage1", "First", QStringLiteral("FuseHighlight"));
    row("BoardImage1", "Menu", QStringLiteral("MenuBar1"));
    row("BoardImage1", "Picture", QStringLiteral(":/card.jpg"));
    row("RangeJumper", "Closed", true);
    row("RangeJumper", "Orientation", QVariant::fromValue(otLeft));
    row("RangeJumper", "BorderStyle", QVariant::fromValue(bsNone));
    row("RangeJumper", "PinColor", 0x0000FF00u);
    row("RangeJumper", "BaseColor", 0x00808080u);
    row("ModeJumper", "JumperState", QVariant::fromValue(jsRight));
    row("ModeJumper", "Orientation", QVariant::fromValue(otDown));
    row("ModeJumper", "AllowOpen", false);
    row("ModeJumper", "JumperColor", 0x000000FFu);
}

// A row passes when the variants are equal or their text forms are; for example 0x00FF0000u and a
// stored colour both print as 16711680. The toInt comparison must then also agree, so two values
// that only share their text still fail.
void tst_DesignerForm::formValues()
{
    QFETCH(QString, component);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QObject *object = FForm->findChild<QObject *>(component);
    QVERIFY(object);
    const QVariant actual = object->property(property);
    // An invalid variant means the object has no such property, so a misspelt row fails here
    // instead of being compared as an empty value.
    QVERIFY(actual.isValid());
    QVERIFY2(actual == expected || actual.toString() == expected.toString(),
             qPrintable(actual.toString() + QStringLiteral(" != ") + expected.toString()));
    QCOMPARE(actual.toInt(), expected.toInt());
}

// Rings sit in the board image and drawings in the panel, at the form's
// places, reachable through the typed members a program's handlers use.
void tst_DesignerForm::structure()
{
    QCOMPARE(FUi.GainHighlight->parentWidget(), FUi.BoardImage1);
    QCOMPARE(FUi.FuseHighlight->parentWidget(), FUi.BoardImage1);
    QCOMPARE(FUi.RangeJumper->parentWidget(), FUi.RangePanel);
    QCOMPARE(FUi.ModeJumper->parentWidget(), FUi.RangePanel);
    // Geometry is x, y, width and height relative to the parent, so the ring sits 40 by 50 pixels
    // into BoardImage1.
    QCOMPARE(FUi.GainHighlight->geometry(), QRect(40, 50, 30, 24));
    QCOMPARE(FUi.RangeJumper->geometry(), QRect(10, 10, 18, 34));
    QCOMPARE(FUi.BoardImage1->geometry(), QRect(20, 30, 300, 200));
    // The caption is the title without its '&' marker: "&Gain Trim" becomes "Gain Trim".
    QCOMPARE(FUi.GainHighlight->PopupCaption(), QStringLiteral("Gain Trim"));
    QCOMPARE(FUi.ModeJumper->JumperState(), jsRight);
    QCOMPARE(FUi.RangeJumper->Orientation(), otLeft);
}

// A name that is no key of the enumeration changes nothing.
void tst_DesignerForm::unknownNameIsRefused_data()
{
    // Each name carries its enumeration's prefix but is none of its keys, so only the key lookup
    // can refuse it.
    QTest::addColumn<QString>("component");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("name");
    QTest::newRow("orientation") << "RangeJumper" << QByteArray("Orientation") << "otSideways";
    QTest::newRow("jumper state") << "ModeJumper" << QByteArray("JumperState") << "jsMiddle";
    QTest::newRow("highlight kind") << "GainHighlight" << QByteArray("HighlightType") << "htGreen";
    QTest::newRow("bevel") << "RangePanel" << QByteArray("BevelOuter") << "bvCarved";
    QTest::newRow("border") << "RangeJumper" << QByteArray("BorderStyle") << "bsDouble";
}

// Writing a string to an enum property goes through the enumerator's keys; an unknown key makes
// setProperty return false, and the value read before must still be there afterwards.
void tst_DesignerForm::unknownNameIsRefused()
{
    QFETCH(QString, component);
    QFETCH(QByteArray, property);
    QFETCH(QString, name);
    QObject *object = FForm->findChild<QObject *>(component);
    const QVariant before = object->property(property);
    QVERIFY(!object->setProperty(property, name));
    QCOMPARE(object->property(property), before);
}

// Shown, the form has its references and its photograph with no code of its
// own, and its setting stands at the entry of its first drawing.
void tst_DesignerForm::namedReferencesAndPhotograph()
{
    // Showing the form must add no lines to what ErrorLines collects, because every name the form
    // gives resolves.
    QStringList errors = ErrorLines([this] { FForm->show(); });
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    // The names "RangePanel", "FuseHighlight" and "MenuBar1" resolve to the very objects setupUi
    // made.
    QCOMPARE(FUi.GainHighlight->RadioPanel(), FUi.RangePanel);
    QCOMPARE(FUi.BoardImage1->First(), FUi.FuseHighlight);
    QCOMPARE(FUi.BoardImage1->Menu(), FUi.MenuBar1);
    // The named photograph loads 600 pixels wide, and its high-density copy twice that, 1200.
    QCOMPARE(FUi.BoardImage1->Picture()->Width(), 600);
    QCOMPARE(FUi.BoardImage1->HighDensityPicture()->Width(), 1200);
    QCOMPARE(FUi.RangePanel->ChoiceText(), QStringLiteral("On"));
    // "JP4" is the JumperName the form gives GainHighlight.
    QCOMPARE(FUi.RangePanel->JumperNames(), QStringList({"JP4"}));
}

// A name that finds nothing, or something of another class, leaves the
// reference unset and is said once, with the name.
void tst_DesignerForm::referenceToNothingIsRefused_data()
{
    // The check uses startsWith, so "said" only has to match the opening of the message; anything
    // added after the name is not checked.
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said");
    QTest::newRow("panel missing") << "FuseHighlight" << QByteArray("RadioPanel") << "NoPanel"
                                   << "FuseHighlight: RadioPanel \"NoPanel\" names no TRadioPanel of its window";
    QTest::newRow("panel of another class")
        << "FuseHighlight" << QByteArray("RadioPanel") << "RangeBox"
        << "FuseHighlight: RadioPanel \"RangeBox\" is a QComboBox, not a TRadioPanel";
    QTest::newRow("first ring missing") << "BoardImage1" << QByteArray("First") << "NoRing"
                                        << "BoardImage1: First \"NoRing\" names no TBoardHighlight of its window";
    QTest::newRow("first ring a panel") << "BoardImage1" << QByteArray("First") << "RangePanel"
                                        << "BoardImage1: First \"RangePanel\" is a TRadioPanel, not a TBoardHighlight";
    QTest::newRow("menu a ring") << "BoardImage1" << QByteArray("Menu") << "GainHighlight"
                                 << "BoardImage1: Menu \"GainHighlight\" is a TBoardHighlight, not a QMenuBar";
}

void tst_DesignerForm::referenceToNothingIsRefused()
{
    QFETCH(QString, holder);
    QFETCH(QByteArray, property);
    QFETCH(QString, name);
    QFETCH(QString, said);
    QObject *object = FForm->findChild<QObject *>(holder);
    // Setting succeeds because the name is only stored as text; it is looked up later.
    QVERIFY(object->setProperty(property, name));
    // Showing the form and calling all three readers looks up every reference, some of them more
    // than once. A count of exactly one shows that the broken name is reported once, however often
    // it is read, and that the sound references report nothing.
    const QStringList errors = ErrorLines([this] {
        FForm->show();
        FUi.FuseHighlight->RadioPanel();
        FUi.BoardImage1->First();
        FUi.BoardImage1->Menu();
    });
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(said), qPrintable(errors.first()));
    // A refused name is cleared, so the property reads back as empty text.
    QCOMPARE(object->property(property).toString(), QString());
    // FuseHighlight's panel is null in every row, including the rows that only break BoardImage1's
    // references.
    QVERIFY(!FUi.FuseHighlight->RadioPanel());
}

// QTEST_MAIN creates the application object that the widgets need before any slot runs.
QTEST_MAIN(tst_DesignerForm)
#include "tst_designerform.moc"
