/*
 * Tests the board highlight ring: its defaults and form properties, how a title becomes a caption
 * and a name stem, the ellipse shading checked by hand, and the three state images that are taken
 * from whatever lies beneath the ring. Most cases build a bare board image with a bitmap, parent
 * rings to it and call FirstPaint, after which the images exist. Private members and event hooks
 * are reached through the test-access helper. Grouping is driven by calling the enter, leave and
 * popup hooks directly, and it needs rings that share a title and a kind under an exact board
 * image. Only the click case shows a real window, through the board fixture.
 */
#include "tests/BoardFixture.h"
#include "tests/BoardHighlightTestAccess.h"

#include <QtTest>

namespace {

// The Gradient photograph holds this same colour at (42, 80), so a ring centred there shades to
// the same values as the hand-worked uniform image.
const QRgb Base = qRgb(42, 80, 121);

// A solid RGB32 image; comparing a result with a fresh one proves that nothing was painted over
// it.
QImage Uniform(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Every pixel tells where it came from: red is x, green is y.
QImage Gradient(int width, int height)
{
    // RGB32 so that built and grabbed images compare equal in format as well as in pixels; blue
    // stays 121, so (42, 80) equals Base.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, 121));
    return image;
}

// A board image of another class does not count as one.
class TDerivedBoard : public TBoardImage
{
    Q_OBJECT
public:
    using TBoardImage::TBoardImage;
};

} // namespace

// Every slot builds its own widgets; rings created with new belong to their parent widget and go
// with it.
class TestBoardHighlight : public QObject
{
    Q_OBJECT

private slots:
    // A fresh ring is 65 x 65 and of the settings kind; it wants a popup but holds none, and it is
    // neither hot, pinned nor active.
    void newHighlightIsYellowAndIdle()
    {
        TBoardHighlight highlight;
        QCOMPARE(highlight.size(), QSize(65, 65));
        QCOMPARE(highlight.HighlightType(), htSettings);
        QCOMPARE(highlight.RingColor(), TColor(0x0000FFFF));
        QVERIFY(highlight.CreatePopup());
        QVERIFY(!highlight.Hot());
        QVERIFY(!highlight.Pinned());
        QVERIFY(!highlight.PopupActive());
        QCOMPARE(highlight.Popup(), nullptr);
    }

    void highlightTypeFromForm_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("kind");
        QTest::addColumn<TColor>("ringColor");
        // Names go through the enum's meta-object, so an unknown name is refused and the default
        // kind and colour stay. The number 7 is taken by setProperty, yet the kind and colour
        // still keep their defaults.
        QTest::newRow("name htCalibration")
            << QVariant(QStringLiteral("htCalibration")) << true << int(htCalibration) << TColor(0x000000FF);
        QTest::newRow("name htOptions") << QVariant(QStringLiteral("htOptions")) << true << int(htOptions)
                                        << TColor(0x00FF0000);
        QTest::newRow("unknown name") << QVariant(QStringLiteral("htBogus")) << false << int(htSettings)
                                      << TColor(0x0000FFFF);
        QTest::newRow("number beyond the kinds") << QVariant(7) << true << int(htSettings) << TColor(0x0000FFFF);
    }

    void highlightTypeFromForm()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        QFETCH(int, kind);
        QFETCH(TColor, ringColor);
        TBoardHighlight highlight;
        // setProperty reports only whether the property system took the value, not whether the
        // kind changed.
        QCOMPARE(highlight.setProperty("HighlightType", value), accepted);
        QCOMPARE(int(highlight.HighlightType()), kind);
        QCOMPARE(highlight.RingColor(), ringColor);
    }

    // A card's program may give a ring its own colour; a system colour names
    // none the shading can blend, and a new kind brings its own again.
    void ringColourOfTheProgramsChoosing()
    {
        TBoardHighlight highlight;
        highlight.SetRingColor(0x00FFF0DC);
        QCOMPARE(highlight.RingColor(), TColor(0x00FFF0DC));
        highlight.SetRingColor(clBtnFace);
        QCOMPARE(highlight.RingColor(), TColor(0x00FFF0DC));
        // A new kind replaces the program's colour with that kind's own.
        highlight.SetHighlightType(htCalibration);
        QCOMPARE(highlight.RingColor(), TColor(0x000000FF));
    }

    void titleGivesCaptionAndStem_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("stem");
        // The caption only loses the '&'. The stem keeps ASCII letters, digits and underscores,
        // and drops everything before the first letter or underscore.
        QTest::newRow("interrupt enable") << "&Interrupt Enable"
                                          << "Interrupt Enable"
                                          << "InterruptEnable";
        QTest::newRow("buffer enabling") << "&Buffer Enabling"
                                         << "Buffer Enabling"
                                         << "BufferEnabling";
        QTest::newRow("already an identifier") << "_Slot8_2"
                                               << "_Slot8_2"
                                               << "_Slot8_2";
        // "8 &Bit Mode" loses the 8, the spaces and the '&', leaving "BitMode"; in "&Port A-2" the
        // 2 comes after a letter and stays.
        QTest::newRow("leading digits go") << "8 &Bit Mode"
                                           << "8 Bit Mode"
                                           << "BitMode";
        QTest::newRow("digits kept after the start") << "&Port A-2"
                                                     << "Port A-2"
                                                     << "PortA2";
        // With no letter or underscore at all, every character is dropped and the stem is empty.
        QTest::newRow("no letter at all") << "&1-2"
                                          << "1-2"
                                          << "";
        // ö and ß are not ASCII letters, so "Größe" keeps only G, r and e.
        QTest::newRow("non-ASCII letters are dropped") << "Größe"
                                                       << "Größe"
                                                       << "Gre";
    }

    void titleGivesCaptionAndStem()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QString, stem);
        TBoardHighlight highlight;
        highlight.SetTitle(title);
        QCOMPARE(highlight.Title(), title);
        QCOMPARE(highlight.PopupCaption(), caption);
        QCOMPARE(highlight.ItemNameStem(), stem);
    }

    // Worked by hand on a 17 x 17 ring over (42, 80, 121) in yellow: the
    // centre (x = y = 0) takes 0.16 x strength; at (15, 8) x = 0.875, the top
    // of the ridge, so a = 1 before the strength, and the glow turns white;
    // the last column lies at x = 1 and stays.
    void shadeEllipseHandWorked_data()
    {
        QTest::addColumn<float>("strength");
        QTest::addColumn<bool>("whiteCore");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QRgb>("expected");
        // Strength 0.5 blends the centre by 0.16 x 0.5 = 0.08 towards (255, 255, 0): 42 + 0.08 x
        // 213 = 59.04 gives 59, 80 + 0.08 x 175 = 94, and 121 - 0.08 x 121 = 111.32 gives 111.
        QTest::newRow("idle centre") << 0.5f << false << QPoint(8, 8) << qRgb(59, 94, 111);
        QTest::newRow("lit centre") << 0.75f << false << QPoint(8, 8) << qRgb(68, 101, 106);
        // 0.16 x 1.0 gives 42 + 34.08 = 76 and 121 - 19.36 = 101.64, so 102; the white core
        // changes only the ridge, not the centre.
        QTest::newRow("glow centre is not doubled") << 1.0f << true << QPoint(8, 8) << qRgb(76, 108, 102);
        // At strength 0.5 the ridge blends by exactly one half: 148.5, 167.5 and 60.5 round to the
        // even neighbours 148, 168 and 60.
        QTest::newRow("idle ridge rounds halves to even") << 0.5f << false << QPoint(15, 8) << qRgb(148, 168, 60);
        QTest::newRow("lit ridge") << 0.75f << false << QPoint(15, 8) << qRgb(202, 211, 30);
        QTest::newRow("glow ridge is white") << 1.0f << true << QPoint(15, 8) << qRgb(255, 255, 255);
        QTest::newRow("rim stays") << 1.0f << true << QPoint(16, 8) << Base;
        // (14, 14) lies 6 / 8 = 0.75 off the centre on both axes, and 0.75² + 0.75² = 1.125
        // exceeds 1, so it falls outside the ellipse.
        QTest::newRow("corner stays") << 1.0f << true << QPoint(14, 14) << Base;
    }

    void shadeEllipseHandWorked()
    {
        QFETCH(float, strength);
        QFETCH(bool, whiteCore);
        QFETCH(QPoint, pixel);
        QFETCH(QRgb, expected);
        QImage image = Uniform(17, 17, Base);
        // The ring size is passed apart from the image, and the image is shaded in place.
        TBoardHighlightTestAccess::ShadeEllipse(image, 17, 17, 0x0000FFFF, strength, whiteCore);
        QCOMPARE(image.pixel(pixel), expected);
    }

    // A side of 1, or a ring larger than the image, makes ShadeEllipse return without touching a
    // pixel.
    void shadeEllipseIgnoresSizesItCannotShade_data()
    {
        QTest::addColumn<QSize>("ring");
        QTest::newRow("one pixel wide") << QSize(1, 17);
        QTest::newRow("one pixel high") << QSize(17, 1);
        QTest::newRow("larger than the image") << QSize(18, 17);
    }

    void shadeEllipseIgnoresSizesItCannotShade()
    {
        QFETCH(QSize, ring);
        QImage image = Uniform(17, 17, Base);
        TBoardHighlightTestAccess::ShadeEllipse(image, ring.width(), ring.height(), 0x0000FFFF, 1.0f, true);
        QCOMPARE(image, Uniform(17, 17, Base));
    }

    // The three images start from what the board image shows under the ring.
    void imagesShadeThePhotographBeneath()
    {
        TBoardImage board;
        // The board shows a gradient, so every copied pixel can be traced back to where it was
        // taken from.
        board.Picture()->SetGraphic(std::make_unique<TBitmapGraphic>(Gradient(200, 150)));
        auto *highlight = new TBoardHighlight(&board);
        highlight->setGeometry(34, 72, 17, 17); // centre over (42, 80)
        FirstPaint(highlight);
        // The first paint is what builds the idle, lit and glow images.
        QVERIFY(highlight->ImagesReady());

        const QImage photo = Gradient(200, 150);
        const QList<QImage> images{TBoardHighlightTestAccess::IdleImage(highlight),
                                   TBoardHighlightTestAccess::LitImage(highlight),
                                   TBoardHighlightTestAccess::GlowImage(highlight)};
        for (const QImage &image : images) {
            QCOMPARE(image.size(), QSize(17, 17));
            QCOMPARE(image.format(), QImage::Format_RGB32);
            // Row 0 and column 0 lie on the rim, where nothing is shaded, so they must equal the
            // photograph at the ring's offset (34, 72). This proves that the area under the ring
            // was copied, not a shifted one.
            for (int i = 0; i < 17; ++i) {
                QCOMPARE(image.pixel(i, 0), photo.pixel(34 + i, 72));
                QCOMPARE(image.pixel(0, i), photo.pixel(34, 72 + i));
            }
        }
        // The centre sits over Base, so these repeat the hand-worked centre and ridge values.
        QCOMPARE(TBoardHighlightTestAccess::IdleImage(highlight).pixel(8, 8), qRgb(59, 94, 111));
        QCOMPARE(TBoardHighlightTestAccess::LitImage(highlight).pixel(8, 8), qRgb(68, 101, 106));
        QCOMPARE(TBoardHighlightTestAccess::GlowImage(highlight).pixel(8, 8), qRgb(76, 108, 102));
        QCOMPARE(TBoardHighlightTestAccess::GlowImage(highlight).pixel(15, 8), qRgb(255, 255, 255));
    }

    void imagesFromAnyOtherParentShowItsBackground()
    {
        QWidget parent;
        parent.resize(100, 100);
        // The parent is not a board image, so the images come from its painted red background
        // instead of a bitmap.
        parent.setAutoFillBackground(true);
        QPalette red = parent.palette();
        red.setColor(QPalette::Window, Qt::red);
        parent.setPalette(red);
        auto *highlight = new TBoardHighlight(&parent);
        highlight->setGeometry(20, 20, 17, 17);
        FirstPaint(highlight);
        QCOMPARE(TBoardHighlightTestAccess::IdleImage(highlight).pixel(0, 0), qRgb(255, 0, 0));
        // Only a board image parent provides a host menu.
        QCOMPARE(highlight->HostMenu(), nullptr);
    }

    void thinRingShowsItsBackground_data()
    {
        QTest::addColumn<QSize>("ring");
        QTest::newRow("1 x 1") << QSize(1, 1);
        QTest::newRow("1 x 30") << QSize(1, 30);
        QTest::newRow("30 x 1") << QSize(30, 1);
    }

    void thinRingShowsItsBackground()
    {
        QFETCH(QSize, ring);
        TBoardImage board;
        board.Picture()->SetGraphic(std::make_unique<TBitmapGraphic>(Uniform(100, 100, Base)));
        auto *highlight = new TBoardHighlight(&board);
        highlight->setGeometry(QRect(QPoint(10, 10), ring));
        FirstPaint(highlight);
        // A one-pixel side cannot be shaded, so even the glow image equals the plain background.
        QCOMPARE(TBoardHighlightTestAccess::GlowImage(highlight), Uniform(ring.width(), ring.height(), Base));
    }

    void paintCopiesTheImageOfTheState_data()
    {
        QTest::addColumn<bool>("hot");
        QTest::addColumn<bool>("popupActive");
        QTest::addColumn<int>("image"); // 0 idle, 1 lit, 2 glow
        QTest::newRow("neither") << false << false << 0;
        QTest::newRow("hot") << true << false << 1;
        QTest::newRow("popup active") << false << true << 1;
        // Either being hot or having the popup active gives the lit image; both together give the
        // glow.
        QTest::newRow("both") << true << true << 2;
    }

    void paintCopiesTheImageOfTheState()
    {
        QFETCH(bool, hot);
        QFETCH(bool, popupActive);
        QFETCH(int, image);
        TBoardImage board;
        board.Picture()->SetGraphic(std::make_unique<TBitmapGraphic>(Gradient(200, 150)));
        auto *highlight = new TBoardHighlight(&board);
        // With popups off, the state changes only through the hooks below.
        highlight->SetCreatePopup(false);
        // The images must exist before the hooks run and the ring is grabbed.
        FirstPaint(highlight);
        if (hot)
            TBoardHighlightTestAccess::MouseEnter(highlight, false);
        TBoardHighlightTestAccess::SetPopupActive(highlight, popupActive, false);
        const QImage expected[] = {TBoardHighlightTestAccess::IdleImage(highlight),
                                   TBoardHighlightTestAccess::LitImage(highlight),
                                   TBoardHighlightTestAccess::GlowImage(highlight)};
        // The grab is converted to RGB32 because the state images use that format.
        QCOMPARE(highlight->grab().toImage().convertToFormat(QImage::Format_RGB32), expected[image]);
    }

    // At run time the images are made once: a later change of kind or size
    // leaves the ring as it was first drawn.
    void ringKeepsItsFirstLook()
    {
        TBoardImage board;
        board.Picture()->SetGraphic(std::make_unique<TBitmapGraphic>(Gradient(200, 150)));
        auto *highlight = new TBoardHighlight(&board);
        // With no geometry set, the images are built at the default 65 x 65.
        FirstPaint(highlight);
        const QImage yellow = TBoardHighlightTestAccess::IdleImage(highlight);
        highlight->SetHighlightType(htCalibration);
        highlight->resize(40, 40);
        // A second paint after the kind change and the resize does not rebuild the images; the
        // grab of the new 40 x 40 ring must equal the top-left 40 x 40 of the yellow image.
        FirstPaint(highlight);
        QCOMPARE(TBoardHighlightTestAccess::IdleImage(highlight), yellow);
        QCOMPARE(highlight->grab().toImage().copy(0, 0, 40, 40).convertToFormat(QImage::Format_RGB32),
                 yellow.copy(0, 0, 40, 40));
    }

    // IEN1 and IEN2 share a title and kind; BEN and a calibration ring of the
    // same title do not belong to their group.
    void entryLightsTheWholeGroupOnly()
    {
        TBoardImage board;
        TBoardHighlight *ien1 = Ring(&board, "&Interrupt Enable");
        TBoardHighlight *ien2 = Ring(&board, "&Interrupt Enable");
        TBoardHighlight *ben = Ring(&board, "&Buffer Enabling");
        TBoardHighlight *red = Ring(&board, "&Interrupt Enable", htCalibration);
        TBoardHighlightTestAccess::MouseEnter(ien1, false);
        QVERIFY(ien1->Hot());
        QVERIFY(ien2->Hot());
        QVERIFY(!ben->Hot());
        QVERIFY(!red->Hot());

        // Without a popup to close, nothing clears the lit look.
        TBoardHighlightTestAccess::MouseLeave(ien1, false);
        QVERIFY(ien1->Hot());
        QVERIFY(ien2->Hot());
    }

    void entryWhileHotIsNotRelayed()
    {
        TBoardImage board;
        TBoardHighlight *ien1 = Ring(&board, "&Interrupt Enable");
        TBoardHighlight *ien2 = Ring(&board, "&Interrupt Enable");
        TBoardHighlightTestAccess::MouseEnter(ien1, false);
        // Only ien2 is cleared, while ien1 stays hot from the first entry.
        TBoardHighlightTestAccess::ClearHot(ien2);
        // ien1 is already hot, so this second entry is not passed on, and ien2 stays dark.
        TBoardHighlightTestAccess::MouseEnter(ien1, false);
        QVERIFY(!ien2->Hot());
    }

    void leaveBeforeAnyEntryDoesNothing()
    {
        TBoardImage board;
        TBoardHighlight *ien1 = Ring(&board, "&Interrupt Enable");
        TBoardHighlight *ien2 = Ring(&board, "&Interrupt Enable");
        // A leave with no entry before it neither lights the group nor opens a popup.
        TBoardHighlightTestAccess::MouseLeave(ien1, false);
        QVERIFY(!ien1->Hot());
        QVERIFY(!ien2->Hot());
        QCOMPARE(ien1->Popup(), nullptr);
    }

    void groupsFormOnlyUnderAnExactBoardImage_data()
    {
        QTest::addColumn<int>("parentKind"); // 0 board image, 1 derived board image, 2 plain widget
        QTest::addColumn<bool>("siblingLit");
        QTest::newRow("board image") << 0 << true;
        QTest::newRow("derived board image") << 1 << false;
        QTest::newRow("plain widget") << 2 << false;
    }

    void groupsFormOnlyUnderAnExactBoardImage()
    {
        QFETCH(int, parentKind);
        QFETCH(bool, siblingLit);
        std::unique_ptr<QWidget> parent;
        // TDerivedBoard is still a board image by inheritance, yet the row expects no grouping;
        // the test rests on the parent's exact class.
        if (parentKind == 0)
            parent = std::make_unique<TBoardImage>();
        else if (parentKind == 1)
            parent = std::make_unique<TDerivedBoard>();
        else
            parent = std::make_unique<QWidget>();
        TBoardHighlight *first = Ring(parent.get(), "&Interrupt Enable");
        TBoardHighlight *second = Ring(parent.get(), "&Interrupt Enable");
        TBoardHighlightTestAccess::MouseEnter(first, false);
        QCOMPARE(second->Hot(), siblingLit);
    }

    // The active group comes to the front in walk order, the caller first.
    void popupActivationRestacksTheGroup()
    {
        TBoardImage board;
        TBoardHighlight *ien1 = Ring(&board, "&Interrupt Enable");
        TBoardHighlight *ben = Ring(&board, "&Buffer Enabling");
        TBoardHighlight *ien2 = Ring(&board, "&Interrupt Enable");
        TBoardHighlight *other = Ring(&board, "&Other");
        // Before this call the children are ien1, ben, ien2 and other, in creation order.
        // Activation raises the group to the end of the list, which is the top of the stacking
        // order: first ien2, then ien1 above it. ben and other keep their order.
        TBoardHighlightTestAccess::SetPopupActive(ien2, true, true);
        QCOMPARE(board.children(), (QObjectList{ben, other, ien2, ien1}));
        QVERIFY(ien1->PopupActive());
        QVERIFY(ien2->PopupActive());
        QVERIFY(!ben->PopupActive());

        // Deactivating through one ring clears the whole group; the stacking is not checked here.
        TBoardHighlightTestAccess::SetPopupActive(ien2, false, true);
        QVERIFY(!ien1->PopupActive());
        QVERIFY(!ien2->PopupActive());
    }

    void clickNeedsPressAndReleaseInside_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("clicks");
        QTest::newRow("inside") << QPoint(30, 30) << 1;
        QTest::newRow("outside") << QPoint(80, 30) << 0;
    }

    void clickNeedsPressAndReleaseInside()
    {
        QFETCH(QPoint, release);
        QFETCH(int, clicks);
        // Unlike the other cases, this one needs a shown window so that the mouse events are
        // delivered.
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(QStringLiteral("&Interrupt Enable"));
        highlight->SetCreatePopup(false);
        QVERIFY(fixture.Show());
        QList<QObject *> senders;
        // Every click adds its sender, so the count shows how many clicks were reported.
        highlight->SetOnClick([&senders](QObject *sender) { senders << sender; });
        QTest::mousePress(highlight, Qt::LeftButton, {}, QPoint(30, 30));
        // Both rows press at (30, 30); only the release point decides whether a click is reported.
        QTest::mouseRelease(highlight, Qt::LeftButton, {}, release);
        QCOMPARE(senders.size(), clicks);
        if (clicks)
            QCOMPARE(senders.first(), highlight);
    }

private:
    // Every ring built here has popups turned off, so entry and activation can be driven through
    // the hooks without opening menus. The kind defaults to the settings kind, so a shared title
    // alone is enough to make a group.
    static TBoardHighlight *Ring(QWidget *parent, const char *title, THighlightType kind = htSettings)
    {
        auto *highlight = new TBoardHighlight(parent);
        highlight->SetTitle(QString::fromUtf8(title));
        highlight->SetHighlightType(kind);
        highlight->SetCreatePopup(false);
        return highlight;
    }
};

// Q_OBJECT classes are declared in this file, so the moc output is included after QTEST_MAIN.
QTEST_MAIN(TestBoardHighlight)
#include "tst_boardhighlight.moc"
