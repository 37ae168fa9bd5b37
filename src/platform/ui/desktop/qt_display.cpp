// The desktop display: Qt shows the windows, and its event loop is what the layer sleeps in.

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/text/gbk.h"
#include "platform/ui/desktop/qt_convert.h"
#include "platform/ui/desktop/qt_dialogs.h"
#include "platform/ui/desktop/qt_frame.h"
#include "platform/ui/screen.h"

namespace platform {
namespace {

void SayNoDisplay() {
    std::fputs("stagerun: cannot open a display; run it in a graphical session (is DISPLAY set?)\n", stderr);
}

bool DisplayIsNamed() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* variable) { return !qEnvironmentVariableIsEmpty(variable); });
}

// Qt answers a display that refuses it with a page of advice and an abort.
void ExitPlainlyWhenFatal(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    SayNoDisplay();
    std::_Exit(EXIT_FAILURE);
}

std::unique_ptr<QApplication> StartQt() {
    // Titles place their windows and the cursor, which Wayland lets no program do. So X11 comes first,
    // unless the user has chosen.
    static char name[] = "stagerun", option[] = "-platform", platforms[] = "xcb;wayland";
    static char* arguments[] = {name, option, platforms, nullptr};
    static int count = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? 3 : 1;

    // Whole multiples keep the pixels sharp.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    const QtMessageHandler usual = qInstallMessageHandler(ExitPlainlyWhenFatal);
    auto application = std::make_unique<QApplication>(count, arguments);
    qInstallMessageHandler(usual);
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt has adopted the user's locale, but scripts read and write numbers with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    return application;
}

class QtDisplay : public Display, public Desktop {
public:
    QtDisplay() : application_(StartQt()) {
        wakeUp_.setSingleShot(true);
        wakeUp_.setTimerType(Qt::PreciseTimer);
        // For the buttons of message boxes and the file dialog.
        if (UserLanguageIsChinese() &&
            translator_.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QApplication::installTranslator(&translator_);
        }
        Attach(32);
    }
    ~QtDisplay() override { Detach(); }

    void Wait(std::optional<Duration> atMost) override {
        if (atMost) wakeUp_.start(std::chrono::ceil<std::chrono::milliseconds>(*atMost));
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        wakeUp_.stop();
    }
    void Poll() override { QApplication::processEvents(); }

    Size ScreenSize() const override { return FromQt(QApplication::primaryScreen()->geometry()).Extent(); }
    Rect WorkArea() const override {
        return FromQt(QApplication::primaryScreen()->availableGeometry()).Moved(-ScreenOrigin());
    }

    std::unique_ptr<Frame> CreateFrame(WindowHandle window, const WindowOptions& options,
                                       Frame* owner) override {
        auto frame = std::make_unique<QtFrame>(window, options, static_cast<QtFrame*>(owner));
        frame->SetCursor(cursor_);
        return frame;
    }

    Point CursorPosition() const override { return FromQt(QCursor::pos()) - ScreenOrigin(); }
    void SetCursorPosition(Point position) override {
        const Point global = position + ScreenOrigin();
        QCursor::setPos(global.x, global.y);
    }
    void SetCursor(const Cursor& cursor) override {
        if (std::exchange(cursor_, cursor) == cursor) return;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* frame = dynamic_cast<QtFrame*>(widget)) frame->SetCursor(cursor);
        }
    }

    DialogResult Show(const MessageBox& box) override { return RunInQt(box); }
    std::vector<std::string> Show(const FileDialog& dialog) override { return RunInQt(dialog); }
    DialogResult Show(Dialog& dialog) override { return RunInQt(dialog); }

private:
    std::unique_ptr<QApplication> application_;
    QTranslator translator_;
    QTimer wakeUp_;
    Cursor cursor_;
};

}  // namespace

std::unique_ptr<Desktop> Desktop::Connect() {
    if (DisplayIsNamed()) return std::make_unique<QtDisplay>();
    SayNoDisplay();
    return nullptr;
}

}  // namespace platform
