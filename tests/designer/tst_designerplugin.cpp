// The designer plugin as Qt Designer meets it: loaded from its file, asked
// for its entries, and creating the components of a form being laid out.
// The test links no copy of the library: it sees the components only as
// Designer does, through their meta-objects.

#include <QAccessible>
#include <QMenu>
#include <QPluginLoader>
#include <QXmlStreamReader>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <memory>

namespace {

QDesignerCustomWidgetCollectionInterface *Collection()
{
    static QPluginLoader loader(QStringLiteral(DESIGNER_PLUGIN_FILE));
    return qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
}

QDesignerCustomWidgetInterface *Entry(const QString &name)
{
    for (QDesignerCustomWidgetInterface *entry : Collection()->customWidgets())
        if (entry->name() == name)
            return entry;
    return nullptr;
}

// The class, object name and size the entry's template gives a new component.
struct TTemplate {
    QString ClassName;
    QString ObjectName;
    QSize Size;
};

TTemplate ReadTemplate(const QString &domXml)
{
    TTemplate found;
    QXmlStreamReader xml(domXml);
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("widget") && found.ClassName.isEmpty()) {
            found.ClassName = xml.attributes().value(QLatin1String("class")).toString();
            found.ObjectName = xml.attributes().value(QLatin1String("name")).toString();
        } else if (xml.name() == QLatin1String("width")) {
            found.Size.setWidth(xml.readElementText().toInt());
        } else if (xml.name() == QLatin1String("height")) {
            found.Size.setHeight(xml.readElementText().toInt());
        }
    }
    if (xml.hasError())
        qWarning() << xml.errorString();
    return xml.hasError() ? TTemplate() : found;
}

QImage Grab(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_DesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entries_data();
    void entries();
    void enumerationsByName_data();
    void enumerationsByName();
    void referencesAndDeclarationsByText_data();
    void referencesAndDeclarationsByText();
    void componentsDrawForDesigner();
    void boardShowsTheNamedPhotograph();
    void notAPluginIsRefusedWithAMessage();
};

void tst_DesignerPlugin::initTestCase()
{
    QVERIFY2(Collection(), "the plugin file did not load as a widget collection");
}

void tst_DesignerPlugin::entries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("container");
    QTest::addColumn<QSize>("size");
    // One signal the signal/slot editor lists, which reads the meta-object.
    QTest::addColumn<QByteArray>("signal");
    // The role the library's description gives, which Qt's own would not.
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("board image") << "TBoardImage" << true << QSize(105, 105) << QByteArray("guideStarted()")
                                 << QAccessible::Graphic;
    QTest::newRow("highlight") << "TBoardHighlight" << false << QSize(65, 65) << QByteArray("clicked()")
                               << QAccessible::Button;
    QTest::newRow("radio panel") << "TRadioPanel" << true << QSize(194, 100) << QByteArray("radioChanged(TTwoJumper*)")
                                 << QAccessible::Grouping;
    QTest::newRow("two-pin jumper") << "TTwoJumper" << false << QSize(34, 18) << QByteArray("closedChanged(bool)")
                                    << QAccessible::CheckBox;
    QTest::newRow("three-pin jumper") << "TThreeJumper" << false << QSize(43, 18) << QByteArray("clicked()")
                                      << QAccessible::Button;
}

void tst_DesignerPlugin::entries()
{
    QFETCH(QString, name);
    QFETCH(bool, container);
    QFETCH(QSize, size);
    QFETCH(QByteArray, signal);
    QFETCH(QAccessible::Role, role);
    QCOMPARE(Collection()->customWidgets().size(), 5);
    QDesignerCustomWidgetInterface *entry = Entry(name);
    QVERIFY(entry);
    QCOMPARE(entry->group(), QStringLiteral("Setup Controls"));
    QCOMPARE(entry->isContainer(), container);
    QVERIFY(!entry->toolTip().isEmpty());
    QVERIFY(!entry->icon().isNull());
    QCOMPARE(entry->includeFile(), QStringLiteral("SetupCtrls/") + name.mid(1) + QStringLiteral(".h"));
    QVERIFY(QFile::exists(QStringLiteral(INCLUDE_ROOT "/") + entry->includeFile()));

    const TTemplate dom = ReadTemplate(entry->domXml());
    QCOMPARE(dom.ClassName, name);
    QCOMPARE(dom.ObjectName, name.mid(1));
    QCOMPARE(dom.Size, size);

    QWidget parent;
    QWidget *widget = entry->createWidget(&parent);
    QCOMPARE(widget->metaObject()->className(), name.toLatin1());
    QCOMPARE(widget->parentWidget(), &parent);
    QCOMPARE(widget->size(), size);
    QVERIFY(widget->metaObject()->indexOfSignal(signal) >= 0);
    // The plugin installs the library's accessibility factory, as the
    // program shell does, so a screen reader in Designer reads the form.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
}

// Designer offers a property as a list of names only when the meta-object
// knows its enumeration.
void tst_DesignerPlugin::enumerationsByName_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QByteArray>("enumeration");
    QTest::addColumn<QByteArray>("firstKey");
    QTest::newRow("highlight kind") << "TBoardHighlight" << QByteArray("HighlightType") << QByteArray("THighlightType")
                                    << QByteArray("htOptions");
    QTest::newRow("two-pin orientation") << "TTwoJumper" << QByteArray("Orientation") << QByteArray("TOrientationType")
                                         << QByteArray("otUp");
    QTest::newRow("three-pin orientation")
        << "TThreeJumper" << QByteArray("Orientation") << QByteArray("TOrientationType") << QByteArray("otUp");
    QTest::newRow("three-pin state") << "TThreeJumper" << QByteArray("JumperState") << QByteArray("TJumperState")
                                     << QByteArray("jsOpen");
    QTest::newRow("border style") << "TTwoJumper" << QByteArray("BorderStyle") << QByteArray("TBorderStyle")
                                  << QByteArray("bsNone");
    QTest::newRow("outer bevel") << "TRadioPanel" << QByteArray("BevelOuter") << QByteArray("TBevelCut")
                                 << QByteArray("bvNone");
    QTest::newRow("inner bevel") << "TRadioPanel" << QByteArray("BevelInner") << QByteArray("TBevelCut")
                                 << QByteArray("bvNone");
}

void tst_DesignerPlugin::enumerationsByName()
{
    QFETCH(QString, className);
    QFETCH(QByteArray, property);
    QFETCH(QByteArray, enumeration);
    QFETCH(QByteArray, firstKey);
    const std::unique_ptr<QWidget> widget(Entry(className)->createWidget(nullptr));
    const QMetaObject *meta = widget->metaObject();
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property));
    QVERIFY(metaProperty.isValid());
    QVERIFY(metaProperty.isEnumType());
    QCOMPARE(QByteArray(metaProperty.enumerator().name()), enumeration);
    QCOMPARE(QByteArray(metaProperty.enumerator().key(0)), firstKey);
    QVERIFY(metaProperty.isWritable());
}

// The property editor edits what a form says of references, the photograph
// and a setting's states as text, and writes back what it was given.
void tst_DesignerPlugin::referencesAndDeclarationsByText_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("ring's panel") << "TBoardHighlight" << QByteArray("RadioPanel") << QVariant("IENPanel");
    QTest::newRow("first ring") << "TBoardImage" << QByteArray("First") << QVariant("BENHighlight");
    QTest::newRow("menu") << "TBoardImage" << QByteArray("Menu") << QVariant("MainMenu1");
    QTest::newRow("photograph") << "TBoardImage" << QByteArray("Picture") << QVariant(":/card.jpg");
    QTest::newRow("entries' states") << "TRadioPanel" << QByteArray("EntryStates")
                                     << QVariant(QStringList{"left", "right"});
}

void tst_DesignerPlugin::referencesAndDeclarationsByText()
{
    QFETCH(QString, className);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    const std::unique_ptr<QWidget> widget(Entry(className)->createWidget(nullptr));
    const QMetaObject *meta = widget->metaObject();
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property));
    QVERIFY(metaProperty.isValid() && metaProperty.isWritable() && metaProperty.isDesignable());
    QCOMPARE(metaProperty.metaType(), value.metaType());
    QVERIFY(widget->setProperty(property, value));
    QCOMPARE(widget->property(property), value);
}

// Loaded, the plugin puts the components in design mode: a ring shows a
// change of kind at the next paint and builds no menu, and a board image
// stays where it is laid out, with a dashed outline.
void tst_DesignerPlugin::componentsDrawForDesigner()
{
    QWidget form;
    form.resize(800, 600);
    QWidget *board = Entry(QStringLiteral("TBoardImage"))->createWidget(&form);
    board->setGeometry(10, 20, 300, 150);
    QWidget *ring = Entry(QStringLiteral("TBoardHighlight"))->createWidget(board);
    ring->move(20, 20);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QPoint onRing(ring->width() / 2, 2);
    const QImage yellow = Grab(ring);
    QVERIFY(ring->setProperty("HighlightType", QStringLiteral("htCalibration")));
    const QImage red = Grab(ring);
    QVERIFY(yellow.pixel(onRing) != red.pixel(onRing));
    QVERIFY(qRed(red.pixel(onRing)) > qGreen(red.pixel(onRing)) + 60);
    QVERIFY(form.findChildren<QMenu *>().isEmpty());

    const QImage face = Grab(board);
    QCOMPARE(board->geometry(), QRect(10, 20, 300, 150));
    int outlinePixels = 0;
    for (int x = 0; x < face.width(); ++x)
        outlinePixels += face.pixel(x, 0) == qRgb(0, 0, 0);
    QVERIFY2(outlinePixels > 60 && outlinePixels < 240, "the top edge carries a dashed outline");
}

// A board shows the photograph its form names, so that the rings are placed
// over it; a form opened in Designer names the program's resource, which
// Designer reads from the resource file the form includes, and any file.
void tst_DesignerPlugin::boardShowsTheNamedPhotograph()
{
    QWidget form;
    form.resize(700, 500);
    QWidget *board = Entry(QStringLiteral("TBoardImage"))->createWidget(&form);
    board->setGeometry(10, 10, 600, 418);
    QVERIFY(board->setProperty("Picture", QStringLiteral(CARD_PHOTOGRAPH)));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage face = Grab(board);
    QSet<QRgb> colours;
    for (int x = 20; x < 580; x += 20)
        colours.insert(face.pixel(x, 209));
    QVERIFY2(colours.size() > 10, "the photograph shows");
}

void tst_DesignerPlugin::notAPluginIsRefusedWithAMessage()
{
    QTemporaryFile bogus(QDir::tempPath() + QStringLiteral("/bogus-XXXXXX.so"));
    QVERIFY(bogus.open());
    bogus.write("not a shared object");
    bogus.close();
    QPluginLoader loader(bogus.fileName());
    QVERIFY(!loader.load());
    QVERIFY(!loader.errorString().isEmpty());
    QVERIFY(!loader.instance());
}

QTEST_MAIN(tst_DesignerPlugin)
#include "tst_designerplugin.moc"
