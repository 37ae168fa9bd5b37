// A real top-level window. Qt's events are only reported to the layer's queue, never handled here, so
// none of the system's code runs inside Qt.
//
//     +-- the window manager's decoration --+
//     | +-- this widget ------------------+ |
//     | | menu bar, if any                | |
//     | | client area                     | |
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/ui/display.h"

class QMenuBar;

namespace platform {

class QtFrame : public Frame, public QWidget {
public:
    QtFrame(WindowHandle window, const WindowOptions& options, QtFrame* owner);
    ~QtFrame() override;

    FrameMargins Margins() const override;
    void Place(const Rect& client) override;
    void Show(bool visible) override;
    void Activate() override;
    void SetText(const std::string& text) override;
    void SetMenu(const Menu& menu) override;
    void Present(const Bitmap& picture, const Rect& changed) override;

    void SetCursor(const Cursor& cursor);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Between the widget's edge and the client area.
    QMargins InnerMargins() const;
    // Around the widget. Known only once the window manager has shown it.
    QMargins Decoration() const;
    void FillScreenIfAsked();
    void OnPlaced();
    void OnMouse(const QMouseEvent& event);
    void OnKey(const QKeyEvent& event);

    WindowHandle window_;
    Flags<WindowStyle> style_;
    QPointer<QWidget> owner_;
    std::unique_ptr<QMenuBar> menuBar_;
    const Bitmap* picture_ = nullptr;
    bool placing_ = false;
};

}  // namespace platform
