/*
 * Shows one of the layer's top-level windows as a QWidget. The layer's calls set its place, menu
 * and picture, and Qt's events go back as Report calls or posted messages. InnerMargins links the
 * two sides: Place adds it to get from client area to widget, OnPlaced takes it off again, and
 * painting shifts by it. While Place runs, placing_ is set, so that the layer is not told of moves
 * it asked for itself. The picture is borrowed through a pointer and drawn again at each paint
 * event.
 */
#include "platform/ui/desktop/qt_frame.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>

#include "platform/ui/desktop/qt_convert.h"
#include "platform/ui/screen.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// How long a window manager may take to show a window before drawing goes on without it.
constexpr Duration kLongestShowing = 1s;

// The window system's coordinates have 16 bits.
constexpr int32_t kFarthest = 16000;

Qt::WindowFlags FlagsFor(const WindowOptions& options, bool owned) {
    const Flags<WindowStyle> style = options.style;
    const bool caption = style.HasAll(WindowStyle::Caption);
    // Qt names the owner to the window manager, which keeps the window above it, only for a dialog.
    Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    // CustomizeWindowHint has turned Qt's default title bar off, so each part is asked for by
    // name. With neither caption nor thick frame the window manager draws nothing, and
    // InnerMargins leaves room for a thin border instead.
    flags.setFlag(Qt::FramelessWindowHint, !caption && !style.Has(WindowStyle::ThickFrame));
    flags.setFlag(Qt::WindowTitleHint, caption);
    flags.setFlag(Qt::WindowSystemMenuHint, style.Has(WindowStyle::SysMenu));
    flags.setFlag(Qt::WindowCloseButtonHint, style.Has(WindowStyle::SysMenu));
    flags.setFlag(Qt::WindowMinimizeButtonHint, style.Has(WindowStyle::MinimizeBox));
    flags.setFlag(Qt::WindowStaysOnTopHint, options.topMost);
    return flags;
}

// The window manager takes some keys for itself, and with them the release of their modifiers.
void ReportModifiersOf(const QInputEvent& event) {
    constexpr std::pair<Qt::KeyboardModifier, VirtualKey> kModifiers[] = {
        {Qt::ShiftModifier, VK_SHIFT}, {Qt::ControlModifier, VK_CONTROL}, {Qt::AltModifier, VK_MENU}};
    // Reports modifiers that are up as well as those that are down, so a release that went
    // elsewhere is made good at the next mouse or key event.
    for (const auto& [modifier, key] : kModifiers) ReportHeld(key, event.modifiers().testFlag(modifier));
}

// Bar is a QMenuBar or a QMenu.
template <class Bar>
void AddItems(Bar& bar, const Menu& items, WindowHandle window) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Separator) {
            bar.addSeparator();
        } else if (item.kind == MenuItem::Kind::Popup) {
            // Submenus get the same window, so a command at any depth is posted to the top-level
            // one.
            AddItems(*bar.addMenu(ToQt(item.text)), item.items, window);
        } else {
            // The handle and the command are captured by value, so the Menu need not outlive this
            // call.
            QObject::connect(bar.addAction(ToQt(item.text)), &QAction::triggered,
                             [window, command = item.command] {
                                 PostMessage({window, WM_COMMAND, command});
                             });
        }
    }
}

}  // namespace

QtFrame::QtFrame(WindowHandle window, const WindowOptions& options, QtFrame* owner)
    : QWidget(nullptr, FlagsFor(options, owner != nullptr)),
      window_(window),
      style_(options.style),
      owner_(owner) {
    // Promises Qt that paintEvent covers every pixel, so nothing is erased beforehand. That is why
    // paintEvent must fill whatever the picture leaves free.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without this Qt reports moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Defined here because deleting menuBar_ needs the complete QMenuBar, which the header only
// declares.
QtFrame::~QtFrame() = default;

// Changes as soon as a menu is set or removed. Without a border and with a menu bar 20 pixels high
// it is 0, 20, 0, 0.
QMargins QtFrame::InnerMargins() const {
    const bool thinBorder =
        style_.Has(WindowStyle::Border) && windowFlags().testFlag(Qt::FramelessWindowHint);
    const int edge = thinBorder ? kBorderWidth : 0;
    return {edge, edge + (menuBar_ ? menuBar_->sizeHint().height() : 0), edge, edge};
}

// Empty until there is a native window.
QMargins QtFrame::Decoration() const {
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

FrameMargins QtFrame::Margins() const {
    const QMargins all = InnerMargins() + Decoration();
    return {all.left(), all.top(), all.right(), all.bottom()};
}

void QtFrame::Place(const Rect& client) {
    // Qt may deliver the move and resize events before this function returns, and OnPlaced must
    // not report them.
    const QScopedValueRollback placing(placing_, true);
    // A left edge of 100000 becomes 16000, which leaves room below the 16-bit limit for the
    // screen's origin and the window's size.
    const Point corner{std::clamp(client.left, -kFarthest, kFarthest),
                       std::clamp(client.top, -kFarthest, kFarthest)};
    // With the screen at (0, 0) and a menu bar of 20 pixels, a client area of 640x480 at (100, 50)
    // gives a widget of 640x500 at (100, 30).
    QRect place = ToQt(Rect::At(corner + ScreenOrigin(), client.Extent())) + InnerMargins();
    place.setSize(place.size().expandedTo({1, 1}));
    // Otherwise placing a full-screen window where it already is would leave full screen and enter
    // it again.
    if (place == geometry() && isFullScreen()) return;

    setWindowState(windowState() & ~Qt::WindowFullScreen);
    // Without a thick frame the user must not be able to resize the window.
    if (!style_.Has(WindowStyle::ThickFrame)) setFixedSize(place.size());
    if (isVisible()) {
        setGeometry(place);
    } else {
        // By the corner of the decoration, or a caption that is yet to come might lie off the screen.
        resize(place.size());
        // Before the first showing Decoration is empty, so the decoration's corner lands where the
        // widget's was asked for.
        move(place.topLeft() - QPoint(Decoration().left(), Decoration().top()));
    }
    FillScreenIfAsked();
}

// Only a window that says so may cover the desktop's panels.
void QtFrame::FillScreenIfAsked() {
    // Compares the whole widget, menu bar and border included, with the whole screen. A window one
    // pixel smaller stays an ordinary one.
    if (windowFlags().testFlag(Qt::FramelessWindowHint) && geometry() == screen()->geometry()) {
        setWindowState(windowState() | Qt::WindowFullScreen);
    }
}

void QtFrame::Show(bool visible) {
    if (visible && owner_) {
        winId();  // makes the native window
        // Repeated at each showing. The QPointer is null once the owner has been destroyed, and
        // this step is then skipped.
        windowHandle()->setTransientParent(owner_->windowHandle());
    }
    setVisible(visible);
    if (!visible) return;
    // A script may draw at once and never pump a message, and that has to be seen.
    const Duration deadline = Now() + kLongestShowing;
    while (!windowHandle()->isExposed() && Now() < deadline) Display::Current()->Wait(deadline - Now());
}

void QtFrame::Activate() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    // Keys should go to this widget and not to its menu bar.
    setFocus();
}

void QtFrame::SetCursor(const Cursor& cursor) {
    setCursor(ToQt(cursor, qRound(devicePixelRatio())));
}

void QtFrame::SetText(const std::string& text) {
    setWindowTitle(ToQt(text));
}

void QtFrame::SetMenu(const Menu& menu) {
    // An empty menu leaves no bar at all. The widget is not resized here, so the client area gets
    // its proper size only with the next Place.
    menuBar_.reset();
    if (menu.empty()) return;
    // Also a child of this widget. Members are destroyed before the QWidget base deletes its
    // children, so the bar is deleted only once.
    menuBar_ = std::make_unique<QMenuBar>(this);
    // A native bar could be shown outside the window, while InnerMargins would still keep room for
    // it.
    menuBar_->setNativeMenuBar(false);
    menuBar_->setAutoFillBackground(true);
    // Otherwise the bar would inherit the cursor set through SetCursor.
    menuBar_->setCursor(Qt::ArrowCursor);
    AddItems(*menuBar_, menu, window_);
    // No layout manages the bar, so its width is set by hand, here and in OnPlaced.
    menuBar_->resize(width(), menuBar_->sizeHint().height());
    menuBar_->show();
}

void QtFrame::Present(const Bitmap& picture, const Rect& changed) {
    picture_ = &picture;
    // repaint draws before it returns, while update would wait for the event loop. `changed`
    // counts from the client area's corner, so it is shifted past the border and menu.
    repaint(ToQt(changed).translated(InnerMargins().left(), InnerMargins().top()));
}

void QtFrame::paintEvent(QPaintEvent* event) {
    // Before the first Present the image is empty, and the whole region is painted black.
    const QImage image = picture_ ? ViewInQt(*picture_) : QImage();
    const QRect place = image.rect().translated(InnerMargins().left(), InnerMargins().top());
    QPainter painter(this);
    for (const QRect& beside : event->region() - place) painter.fillRect(beside, Qt::black);
    painter.drawImage(place.topLeft(), image);
}

void QtFrame::OnPlaced() {
    if (menuBar_) menuBar_->resize(width(), menuBar_->sizeHint().height());
    // Undoes the sum in Place: the widget of 640x500 at (100, 30) is reported as a client area of
    // 640x480 at (100, 50).
    if (!placing_) ReportPlaced(window_, FromQt(geometry() - InnerMargins()).Moved(-ScreenOrigin()));
}

void QtFrame::OnMouse(const QMouseEvent& event) {
    const Point position = FromQt(geometry().topLeft() + event.position().toPoint()) - ScreenOrigin();
    // The second press of a double click is reported as an ordinary press.
    const bool down = event.type() != QEvent::MouseButtonRelease;
    ReportModifiersOf(event);
    switch (event.button()) {
        // Qt gives no button for a move, even while one is held.
        case Qt::NoButton: return ReportMouseMove(window_, position);
        case Qt::LeftButton: return ReportMouseButton(window_, position, VK_LBUTTON, down);
        case Qt::RightButton: return ReportMouseButton(window_, position, VK_RBUTTON, down);
        case Qt::MiddleButton: return ReportMouseButton(window_, position, VK_MBUTTON, down);
        // Other buttons are dropped, though the modifiers have been reported by then.
        default: return;
    }
}

void QtFrame::OnKey(const QKeyEvent& event) {
    ReportModifiersOf(event);
    // A held key repeats its press only.
    const bool down = event.type() == QEvent::KeyPress;
    if (down || !event.isAutoRepeat()) ReportKey(window_, VirtualKeyOf(event), down);
}

bool QtFrame::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: OnMouse(*static_cast<QMouseEvent*>(event)); return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: OnKey(*static_cast<QKeyEvent*>(event)); return true;
        case QEvent::Close:
            PostMessage({window_, WM_CLOSE});
            // Keeps the window open; whoever handles WM_CLOSE decides whether it goes.
            event->ignore();
            return true;
        case QEvent::Move:
        // Goes on to QWidget below, unlike the input events above, which end here.
        case QEvent::Resize: OnPlaced(); break;
        case QEvent::FocusOut: ReportKeyboardLost(); break;
        default: break;
    }
    return QWidget::event(event);
}

}  // namespace platform
