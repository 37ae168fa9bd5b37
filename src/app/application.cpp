/*
 * Start-up goes in a fixed order: UI texts, the title's path, devices, then fonts and typesetting,
 * the document and last the play window. InitInstance drives it and opens the title either behind
 * a splash or directly. ExitInstance takes everything down again from whatever state was reached.
 * While messages are pumped, PumpMessage ends the loop once the play window is gone, and OnIdle
 * passes idle time on to the registered windows.
 */
#include "app/application.h"

#include <future>

#include "app/splash.h"
#include "core/util/paths.h"
#include "core/util/texts.h"
#include "draw/device/screen.h"
#include "draw/picture/picture_output.h"
#include "draw/text/interface_text.h"
#include "drivers/picture_drivers.h"
#include "model/document/document.h"
#include "model/shapes/button.h"
#include "platform/files/path.h"
#include "platform/resources/resource_library.h"
#include "platform/text/gbk.h"
#include "player/frame/play_frame.h"
#include "player/transition/transition.h"
#include "raster/codes/code_page.h"
#include "raster/driver/last_error.h"
#include "raster/font/font_files.h"
#include "reelbox/reelbox.h"
#include "typeset/fonts/font_registry.h"
#include "typeset/typesetter.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

// In the UI resource library.
constexpr int kTitleFilterText = 4104;
constexpr int kCodePageDriverText = 5408;
constexpr int32_t kButtonGlyphsBitmap = 14;
constexpr int32_t kAboutTemplate = 100;

// Between a title that has opened without a splash and its window.
constexpr Duration kPauseAfterOpening = 500ms;

// These are shown before, or without, the UI resource library.
constexpr const char* kErrorCaption = "Error!\n";
constexpr const char* kKernelCaption = "VANTU V1.00";

// Has to come first: the file dialog's filter and the name of the code page driver are read from
// this library.
bool LoadUiLibrary() {
    if (UseResourceLibrary(UserLanguageIsChinese() ? "run_chn.dll" : "run_eng.dll")) return true;
    ShowMessageBox({"Can not load UI resource.", kErrorCaption});
    return false;
}

// A full path, as the current folder is about to change.
std::string PathOfCommandLine(std::string_view commandLine) {
    // "C:\show\a.kxl" has a drive, so it goes through SystemPath's counterpart FullPath as GBK;
    // "/home/show/a.kxl" has none and is taken as a path of the host.
    return SplitPath(commandLine).drive.empty() ? SystemPath(commandLine) : FullPath(Utf8ToGbk(commandLine));
}

// Empty when the user cancels.
std::string AskForTitle() {
    const auto chosen =
        ShowFileDialog({.defaultExtension = "*.kxl", .filter = utilLoadString(kTitleFilterText)});
    return chosen.empty() ? "" : chosen.front();
}

// What every title needs, whichever window plays it.
bool StartTitleServices() {
    const std::string driver = utilLoadString(kCodePageDriverText);
    // A failure here returns before anything below has started, yet StopTitleServices still runs
    // at exit, so its calls must bear having had no start.
    if (!cpLoadDriver(utilProgramPath(driver))) {
        ShowMessageBox({"Can not load " + driver + "!", kErrorCaption});
        return false;
    }
    fontInit();
    txtStartTypesetter();
    InstallTypesetClasses();
    interfaceFont = {kFirstInterfaceFont + gdiFontSizeIndex()};
    // A missing bitmap leaves an empty strip and does not stop the title.
    buttonGlyphStrip = LoadBitmap(kButtonGlyphsBitmap).value_or(Bitmap{});
    effMakeShuffleTables();
    return true;
}

// The typesetter stops before the fonts are released, the reverse of the order in
// StartTitleServices.
void StopTitleServices() {
    pictureCache.Clear();
    buttonGlyphStrip = {};
    txtStopTypesetter();
    fontExit();
    effFreeShuffleTables();
}

}  // namespace

VelmoraApp::VelmoraApp() = default;

VelmoraApp::~VelmoraApp() {
    ExitInstance();
}

VelmoraApp::Start VelmoraApp::InitInstance(std::string_view commandLine) {
    if (!LoadUiLibrary()) return Start::Failed;

    // With a command line the table is not read, so the defaults hold: no splash and no fallback
    // folder.
    const SetupSTRUCT setup =
        commandLine.empty() ? SetupSTRUCT::Read(utilProgramPath("kxinit.tbl")) : SetupSTRUCT{};
    // The command line wins over the table. A titleFile of "demo" becomes demo.kxr in the program
    // folder; the dialog is the last resort.
    const std::string path = !commandLine.empty()       ? PathOfCommandLine(commandLine)
                             : !setup.titleFile.empty() ? utilProgramPath(setup.titleFile) + ".kxr"
                                                        : AskForTitle();
    if (path.empty()) return Start::Cancelled;

    SetCurrentFolder(utilProgramPath(""));
    if (!StartDevices()) return Start::Failed;

    SharedTitle title = setup.needSetupImage ? ShowSplash(setup, path) : nullptr;
    if (!title) {
        title = OpenTitle(path);
        if (!title) return Start::Failed;
        // Only the way without a splash pauses here, as ShowSplash does its own waiting.
        PumpMessages(Now() + kPauseAfterOpening);
    }
    // Must be set before SetupPlayWindow, which takes the title over by move.
    title->fallbackMediaFolder = setup.sourceInstallPath;

    mainWindow_ = std::make_unique<PlayFRAME>(*this);
    if (!mainWindow_->SetupPlayWindow(std::move(title))) return Start::Failed;
    mainWindow_->StartPlaying();
    return Start::Playing;
}

bool VelmoraApp::StartDevices() {
    if (gdiInitScreen() == ScreenKind::Failed) {
        if (!gkLastErrorText().empty()) ShowMessageBox({gkLastErrorText(), kKernelCaption});
        return false;
    }
    // The probe runs on its own thread so that start-up need not wait for it. Whoever drops the
    // last copy of the future waits until the probe has ended.
    std::shared_future<bool> movieLibrary =
        std::async(std::launch::async, [] { return IsAMovieInstalled() != 0; }).share();
    // A negative result is remembered, not treated as a failed start; ExitInstance unregisters
    // only what was registered.
    rendererRegistered_ = AMRegMyFilter(utilProgramPath("vidsieve.dll").c_str()) >= 0;
    mediaSetSupport({std::move(movieLibrary), rendererRegistered_});
    InstallPictureDrivers();
    ldrSetDefaultOutput();
    return true;
}

// The time that opening takes counts towards the pause. Null also when there was no splash to show.
SharedTitle VelmoraApp::ShowSplash(const SetupSTRUCT& setup, const std::string& titlePath) {
    if (setup.imageFile.empty() || setup.soundFile.empty()) return nullptr;
    LogoWND splash(*this);
    if (!splash.Open(utilProgramPath(setup.imageFile), utilProgramPath(setup.soundFile))) return nullptr;
    // Gives the splash a chance to paint before OpenTitle keeps this thread busy.
    PumpMessages();

    // A pauseTime of 30 sets the end 3000 ms from now. If opening takes 1000 ms, messages are
    // pumped for the other 2000.
    const Duration end = Now() + std::chrono::milliseconds(FromTenths(setup.pauseTime));
    SharedTitle title = OpenTitle(titlePath);
    PumpMessages(end);
    return title;
}

// Null after the user has been told why.
SharedTitle VelmoraApp::OpenTitle(const std::string& path) {
    if (!StartTitleServices()) return nullptr;
    auto title = std::make_shared<VelmoraDoc>();
    // The extension decides, in either case of letters; whatever is not .kxl is opened as a
    // runtime file.
    const bool isContentFile = EqualsNoCase(utilFileExt(path), ".kxl");
    const bool opened = isContentFile ? title->OpenContentFile(path) : title->OpenRuntimeFile(path);
    return opened ? title : nullptr;
}

// Also after a start that has failed half-way.
void VelmoraApp::ExitInstance() {
    // The play window goes first, before the services that were started for its title.
    mainWindow_.reset();
    StopTitleServices();
    fontFreeWestern();
    SetResourceLibrary({});
    if (rendererRegistered_) AMUnregMyFilter(nullptr);
}

bool VelmoraApp::AddIdleWindow(WindowHandle window) {
    // A seventeenth window is refused. Duplicates are not looked for, but RemoveIdleWindow erases
    // every entry of a handle.
    if (idleWindows_.size() == kMaxIdleWindows) return false;
    idleWindows_.push_back(window);
    return true;
}

bool VelmoraApp::RemoveIdleWindow(WindowHandle window) {
    return std::erase(idleWindows_, window) > 0;
}

void VelmoraApp::PumpMessage(Message message) {
    MessageLoop::PumpMessage(message);
    // Until InitInstance has made the play window, mainWindow_ is null, so messages pumped during
    // the splash or the pause post no quit.
    if (mainWindow_ && !mainWindow_->Exists()) PostQuit(0);
}

int32_t VelmoraApp::OnIdle(int32_t count) {
    int32_t wanted = MessageLoop::OnIdle(count);
    // A tick may open another window.
    for (const WindowHandle window : std::vector(idleWindows_))
        wanted += SendMessage({window, WM_APPIDLE, 0, count});
    return wanted;
}

void VelmoraApp::OnAppAbout() {
    if (std::optional<Dialog> about = LoadDialog(kAboutTemplate)) RunDialog(*about);
}
