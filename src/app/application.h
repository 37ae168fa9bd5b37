// The application: finds the title, starts what playing it needs, and runs the main loop until the
// play window has closed. A display must exist for as long as it does.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/setup_table.h"
#include "player/base/shares.h"
#include "player/frame/play_host.h"

class PlayFRAME;

class VelmoraApp final : public platform::MessageLoop, public PlayHost {
public:
    enum class Start {
        Playing,    // the first page is on the screen; now Run
        Cancelled,  // the user would not name a title
        Failed,     // and the user has been told why
    };

    static constexpr size_t kMaxIdleWindows = 16;

    VelmoraApp();
    ~VelmoraApp() override;

    // The command line is the title's path, the host's or the system's, in the host's encoding. Without
    // one the start-up table names the title, or else the user does.
    Start InitInstance(std::string_view commandLine);

    // Null until playing has started. The object outlives its window.
    PlayFRAME* MainWindow() const { return mainWindow_.get(); }

    bool AddIdleWindow(platform::WindowHandle window) override;
    bool RemoveIdleWindow(platform::WindowHandle window) override;

    static void OnAppAbout();

private:
    bool StartDevices();
    SharedTitle ShowSplash(const SetupSTRUCT& setup, const std::string& titlePath);
    SharedTitle OpenTitle(const std::string& path);
    void ExitInstance();

    void PumpMessage(platform::Message message) override;
    int32_t OnIdle(int32_t count) override;

    std::vector<platform::WindowHandle> idleWindows_;
    std::unique_ptr<PlayFRAME> mainWindow_;
    bool rendererRegistered_ = false;
};
