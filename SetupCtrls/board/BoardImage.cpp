#include "SetupCtrls/BoardImage.h"

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/DesignMode_p.h"
#include "SetupCtrls/PropertyChange_p.h"
#include "SetupCtrls/board/FormReference_p.h"
#include "platform/Application.h"
#include "platform/Color.h"
#include "platform/MaximisedPlace.h"
#include "platform/Rounding.h"
#include "platform/WindowFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>
#include <cstdio>

TBoardImage::TBoardImage(QWidget *parent)
    : QWidget(parent)
{
    FPicture.SetOnChange([this] { PictureChanged(); });
    FHighDensityPicture.SetOnChange([this] { HighDensityPictureChanged(); });
    resize(DefaultSize);
    FAspect = 1.0;
    SetAutoSize(true);
    FScale = true;
    FCenterOnForm = true;
    FPainted = false;
    SetStretch(false);
}

TBoardImage::~TBoardImage()
{
    FPicture.SetOnChange(nullptr);
    FHighDensityPicture.SetOnChange(nullptr);
}

TBoardHighlight *TBoardImage::First() const
{
    ResolveReferences();
    return FFirst;
}

QMenuBar *TBoardImage::Menu() const
{
    ResolveReferences();
    return FMenu;
}

void TBoardImage::SetFirst(TBoardHighlight *value)
{
    FFirstName.clear();
    FFirst = value;
}

void TBoardImage::SetMenu(QMenuBar *value)
{
    FMenuName.clear();
    FMenu = value;
}

QString TBoardImage::FirstName() const
{
    return FFirst ? FFirst->objectName() : FFirstName;
}

void TBoardImage::SetFirstName(const QString &value)
{
    FFirst = nullptr;
    FFirstName = value;
}

QString TBoardImage::MenuName() const
{
    return FMenu ? FMenu->objectName() : FMenuName;
}

void TBoardImage::SetMenuName(const QString &value)
{
    FMenu = nullptr;
    FMenuName = value;
}

// A cache of what the form names: looking the names up changes nothing the
// form did not say.  The rings' panels are looked up in the rings' order, so
// that of two groups naming one panel the first keeps it.
void TBoardImage::ResolveReferences() const
{
    if (TDesignMode::Active())
        return;
    auto *self = const_cast<TBoardImage *>(this);
    self->ResolveOwnReferences();
    for (QObject *child : children())
        if (child->metaObject() == &TBoardHighlight::staticMetaObject)
            static_cast<TBoardHighlight *>(child)->ResolvePanelName();
}

void TBoardImage::ResolveOwnReferences()
{
    if (!FFirstName.isEmpty())
        FFirst = FormReference::Resolve<TBoardHighlight>(this, "First", FFirstName);
    if (!FMenuName.isEmpty())
        FMenu = FormReference::Resolve<QMenuBar>(this, "Menu", FMenuName);
}

namespace {

// ":/card.jpg" gives ":/card@2x.jpg".
QString HighDensityName(const QString &name)
{
    const QFileInfo file(name);
    const QString suffix = file.completeSuffix();
    const QString stem = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
    return suffix.isEmpty() ? stem + QStringLiteral("@2x") : stem + QStringLiteral("@2x.") + suffix;
}

} // namespace

void TBoardImage::SetPictureName(const QString &value)
{
    FPictureName = value;
    // Designer reads the resource files a form includes only once it has
    // loaded the whole form; the picture is read at the first paint.
    FPictureNamePending = TDesignMode::Active();
    if (!FPictureNamePending)
        LoadPicture();
}

void TBoardImage::LoadPicture()
{
    FPictureNamePending = false;
    const QString &value = FPictureName;
    if (value.isEmpty()) {
        FPicture.SetGraphic(nullptr);
        FHighDensityPicture.SetGraphic(nullptr);
        return;
    }
    QFile photograph(value);
    if (photograph.open(QIODevice::ReadOnly)) {
        FPicture.LoadJpeg(photograph.readAll());
    } else {
        FPicture.SetGraphic(nullptr);
        std::fprintf(stderr, "%s: Picture \"%s\" cannot be read: %s\n", qUtf8Printable(objectName()),
                     qUtf8Printable(value), qUtf8Printable(photograph.errorString()));
    }
    QFile highDensity(HighDensityName(value));
    if (highDensity.open(QIODevice::ReadOnly))
        FHighDensityPicture.LoadJpeg(highDensity.readAll());
    else
        FHighDensityPicture.SetGraphic(nullptr);
}

void TBoardImage::SetScale(bool value)
{
    if (StoreChange(FScale, value))
        PictureChanged();
}

void TBoardImage::SetCenter(bool value)
{
    if (StoreChange(FCenter, value))
        PictureChanged();
}

void TBoardImage::SetStretch(bool value)
{
    if (StoreChange(FStretch, value))
        PictureChanged();
}

void TBoardImage::SetTransparent(bool value)
{
    if (StoreChange(FTransparent, value))
        PictureChanged();
}

// Sizing follows the toolkit's rule: it negotiates only once the control has a
// native window; before that, switching AutoSize on just records it.
void TBoardImage::SetAutoSize(bool value)
{
    if (!StoreChange(FAutoSize, value))
        return;
    if (FAutoSize && testAttribute(Qt::WA_WState_Created)) {
        int newWidth = width();
        int newHeight = height();
        if (CanAutoSize(newWidth, newHeight))
            resize(newWidth, newHeight);
    }
}

bool TBoardImage::CanAutoSize(int &newWidth, int &newHeight) const
{
    if (FAlign == alNone || FAlign == alLeft || FAlign == alRight)
        newWidth = FPicture.Width();
    if (FAlign == alNone || FAlign == alTop || FAlign == alBottom)
        newHeight = FPicture.Height();
    return true;
}

QRect TBoardImage::DestRect() const
{
    if (FStretch)
        return rect();
    const int pictureWidth = FPicture.Width();
    const int pictureHeight = FPicture.Height();
    if (FCenter)
        return QRect((width() - pictureWidth) / 2, (height() - pictureHeight) / 2, pictureWidth, pictureHeight);
    return QRect(0, 0, pictureWidth, pictureHeight);
}

void TBoardImage::PictureChanged()
{
    ForgetDeviceBitmap();
    const int pictureWidth = FPicture.Width();
    const int pictureHeight = FPicture.Height();
    const bool sized = pictureWidth > 0 && pictureHeight > 0;
    if (sized)
        FAspect = double(pictureHeight) / double(pictureWidth);
    if (FAutoSize && sized)
        setGeometry(x(), y(), pictureWidth, pictureHeight);

    if (TGraphic *graphic = FPicture.Graphic()) {
        if (!graphic->IsMetafileOrIcon())
            graphic->SetTransparent(FTransparent);
        const bool covers = FStretch || (pictureWidth >= width() && pictureHeight >= height());
        setAttribute(Qt::WA_OpaquePaintEvent, !graphic->Transparent() && covers);
        if (PaletteCheck() && FDrawing)
            repaint();
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    if (!FDrawing)
        update();
}

void TBoardImage::HighDensityPictureChanged()
{
    ForgetDeviceBitmap();
    if (!FDrawing)
        update();
}

// Either picture may now serve another ratio, and the high-density one must
// be checked against the new pair of sizes.
void TBoardImage::ForgetDeviceBitmap()
{
    FHighDensityChecked = false;
    FDeviceBitmap = QImage();
    FDeviceBitmapRatio = 0;
}

// Checked once, at the first draw that needs it: the size from the header
// first, so that a picture of the wrong size is never decoded.  A picture
// that cannot be decoded has already said so on standard error.
bool TBoardImage::HighDensityUsable()
{
    if (FHighDensityChecked)
        return FHighDensityUsable;
    FHighDensityChecked = true;
    FHighDensityUsable = false;
    TGraphic *graphic = FHighDensityPicture.Graphic();
    if (!graphic || graphic->Width() <= 0 || graphic->Height() <= 0)
        return false;
    if (graphic->Width() != 2 * FPicture.Width() || graphic->Height() != 2 * FPicture.Height()) {
        std::fprintf(stderr, "High-density picture ignored: %d x %d is not twice the %d x %d picture\n",
                     graphic->Width(), graphic->Height(), FPicture.Width(), FPicture.Height());
        return false;
    }
    FHighDensityUsable = !graphic->Empty();
    return FHighDensityUsable;
}

TGraphic *TBoardImage::SourceFor(qreal ratio)
{
    if (ratio > 1 && HighDensityUsable())
        return FHighDensityPicture.Graphic();
    return FPicture.Graphic();
}

const QImage &TBoardImage::DeviceBitmap(qreal ratio)
{
    const QRect dest = DestRect();
    const QSize deviceSize = DeviceSize(dest.size(), ratio);
    if (ratio == FDeviceBitmapRatio && FDeviceBitmap.size() == deviceSize)
        return FDeviceBitmap;
    FDeviceBitmapRatio = ratio;
    FDeviceBitmap = QImage();
    TGraphic *source = SourceFor(ratio);
    if (!source || source->Empty() || deviceSize.isEmpty())
        return FDeviceBitmap;
    QImage image(deviceSize, QImage::Format_RGB32);
    if (image.isNull())
        return FDeviceBitmap;
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    source->Draw(painter, QRect(QPoint(), dest.size()));
    painter.end();
    FDeviceBitmap = image;
    return FDeviceBitmap;
}

// True-colour displays have no palette to realise; the check keeps the rule that a
// graphic marked palette-modified is acknowledged once it can be shown.
bool TBoardImage::PaletteCheck()
{
    TGraphic *graphic = FPicture.Graphic();
    if (!isVisible() || !graphic || !graphic->PaletteModified())
        return false;
    if (!graphic->HasPalette()) {
        graphic->SetPaletteModified(false);
        return false;
    }
    QWidget *form = window();
    if (!form || !form->isActiveWindow())
        return false;
    form->update();
    graphic->SetPaletteModified(false);
    return true;
}

// A child of a main window's central widget centres on the whole window, frame
// and menu bar included, as the layout was designed.
QSize TBoardImage::ParentOuterSize() const
{
    QWidget *parent = parentWidget();
    if (!parent)
        return size();
    // The frame as the window manager reports it now: a window maximised or
    // restored since has another frame.
    if (parent->isWindow())
        return WindowFrame::OuterGeometry(parent).size();
    auto *mainWindow = qobject_cast<QMainWindow *>(parent->parentWidget());
    if (mainWindow && mainWindow->centralWidget() == parent)
        return WindowFrame::OuterGeometry(mainWindow).size();
    return parent->size();
}

bool TBoardImage::CentreOnWindow()
{
    const QSize outer = ParentOuterSize();
    const QPoint centred((outer.width() - width()) / 2, (outer.height() - height()) / 2);
    if (pos() == centred)
        return false;
    move(centred);
    return true;
}

// The picture that suits the ratio draws itself when it has the device
// pixels of the destination (Picture at 1x, the high-density one at 2x);
// otherwise the bitmap made for that ratio is copied.
void TBoardImage::PaintContent(QPainter &painter)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    TGraphic *graphic = ratio == 1 ? FPicture.Graphic() : SourceFor(ratio);
    const bool asItIs = ratio == 1
                     || (graphic && QSize(graphic->Width(), graphic->Height()) == DeviceSize(DestRect().size(), ratio));
    const QImage *deviceBitmap = asItIs ? nullptr : &DeviceBitmap(ratio);
    // An opaque control is not filled by the toolkit, so a picture that turns
    // out undecodable must not leave whatever was there before.
    const bool covered = testAttribute(Qt::WA_OpaquePaintEvent)
                      && (deviceBitmap ? !deviceBitmap->isNull() : graphic && !graphic->Empty());
    if (!covered)
        painter.fillRect(rect(), ColorToQColor(clBtnFace));
    const bool wasDrawing = FDrawing;
    FDrawing = true;
    try {
        if (deviceBitmap)
            painter.drawImage(DestRect().topLeft(), *deviceBitmap);
        else if (graphic)
            graphic->Draw(painter, DestRect());
    } catch (...) {
        FDrawing = wasDrawing;
        throw;
    }
    FDrawing = wasDrawing;
}

void TBoardImage::paintEvent(QPaintEvent *event)
{
    if (TDesignMode::Active()) {
        PaintForDesigner();
        return;
    }
    // This paint was set up for the old place, and the move of an opaque
    // widget copies whatever the screen held there, the rings included; the
    // picture and the rings are drawn again at the new place.
    if (SettlePlace()) {
        update();
        for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            child->update();
        return;
    }
    // The opaque rings are left out of the region to paint, and a picture
    // copied through a clip with holes in it takes the raster engine's slow
    // path, several times slower; one rectangle of the region at a time, each
    // part is a plain block copy again.
    // A region of one rectangle is clip enough, and setting a clip allocates.
    QPainter painter(this);
    if (event->region().rectCount() == 1) {
        PaintContent(painter);
    } else {
        for (const QRect &part : event->region()) {
            painter.setClipRect(part);
            PaintContent(painter);
        }
    }
    FPictureDrawn = true;
}

// The first steps of every paint: the layout origin, recorded once, before
// any centring; then the move to the centre.  True when the control moved.
bool TBoardImage::SettlePlace()
{
    if (!FPainted) {
        FOriginLeft = x();
        FOriginTop = y();
        FPainted = true;
    }
    if (!FCenterOnForm || !CentreOnWindow())
        return false;
    KeepPopupsBeside();
    return true;
}

void TBoardImage::KeepPopupsBeside()
{
    for (TBoardHighlight *ring : findChildren<TBoardHighlight *>(QString(), Qt::FindDirectChildrenOnly))
        ring->KeepPopupBeside();
}

// A paint of the photograph comes with a paint of its window: the window is
// newly shown, resized or given another frame.  So the photograph's first
// steps of a paint are taken as the window's paint begins, before anything of
// it is drawn, and at the window's first paint its rings prepare too.  Taken
// inside the photograph's paint, the move to the centre and the rings' new
// menu entries would each leave their part for a second frame: a frame late,
// after the server has taken the whole first one, and a frame with a hole
// where the photograph was and rings beside it.  The photograph's own paint
// still settles its place, for a paint that comes some other way.
void TBoardImage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (TDesignMode::Active())
        return;
    WatchWindowPaints();
    HoldWindowFocus();
}

// A window activated with no focus of its own gives it to its first tab
// stop, a ring, which would then open its popup at Enter or Space with no
// mark to show why.  The photograph holds the focus instead, as no tab stop:
// the first Tab goes on to the first ring.
void TBoardImage::HoldWindowFocus()
{
    if (!window()->focusWidget())
        setFocus(Qt::OtherFocusReason);
}

// A window paints as it is exposed, at the update requests that follow, and
// within a resize that the window system makes: that one is painted and put
// on the screen inside its resize event, with no expose or update request
// before it, while the window still lays out.
void TBoardImage::WatchWindowPaints()
{
    QWidget *form = window();
    form->installEventFilter(this);
    TMaximisedPlace::Watch(form);
    if (QWindow *handle = form->windowHandle())
        handle->installEventFilter(this);
}

bool TBoardImage::WindowPaintBegins(const QObject *watched, const QEvent *event) const
{
    const bool resized = event->type() == QEvent::Resize && watched == window();
    if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest && !resized)
        return false;
    const QWindow *handle = window()->windowHandle();
    return handle && handle->isExposed() && isVisible();
}

// The popups go with the rings when the window moves.
bool TBoardImage::eventFilter(QObject *watched, QEvent *event)
{
    if (WindowPaintBegins(watched, event)) {
        if (FPainted)
            SettlePlace();
        else
            PrepareFirstPaint();
    } else if (event->type() == QEvent::Move && watched == window()) {
        KeepPopupsBeside();
    }
    return QWidget::eventFilter(watched, event);
}

// The rings prepare in the order of the child list, as they would paint.
void TBoardImage::PrepareFirstPaint()
{
    SettlePlace();
    const qreal ratio = window()->devicePixelRatioF();
    for (TBoardHighlight *ring : findChildren<TBoardHighlight *>(QString(), Qt::FindDirectChildrenOnly))
        if (ring->isVisible() && !ring->ImagesReady())
            ring->PrepareOnFirstPaint(ratio);
}

// A designer shows the control where it is laid out, with its outline, and
// keeps its height at the picture's aspect.  Without a picture the aspect is
// unknown, so the laid-out height stays rather than turning the board square.
void TBoardImage::PaintForDesigner()
{
    if (FPictureNamePending)
        LoadPicture();
    if (FScale && FPicture.Width() > 0 && FPicture.Height() > 0) {
        const int scaledHeight = int(std::nearbyint(width() * FAspect));
        if (scaledHeight != height()) {
            resize(width(), scaledHeight);
            return;
        }
    }
    QPainter painter(this);
    PaintContent(painter);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool TBoardImage::event(QEvent *e)
{
    if (e->type() == StartGuideEvent) {
        StartGuide();
        return true;
    }
    // Polished as it is first shown: the form that names the references is
    // complete, and nothing of it is painted yet.
    if (e->type() == QEvent::Polish)
        ResolveReferences();
    return QWidget::event(e);
}

void TBoardImage::StartGuide()
{
    if (TBoardHighlight *first = First())
        first->Press();
    TApplication::Guarded([this] { emit guideStarted(); });
}
