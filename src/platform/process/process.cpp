#include "platform/process/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "platform/files/directory.h"
#include "platform/files/path.h"
#include "platform/process/confinement.h"
#include "platform/process/search.h"
#include "platform/text/gbk.h"
#include "platform/time/clock.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr const char* kOpenCommand = "xdg-open";
constexpr Duration kReapPeriod = 500ms;
constexpr Duration kWaitPeriod = 20ms;

bool HasEnded(pid_t child) {
    return waitpid(child, nullptr, WNOHANG) != 0;
}

// Collects the children that nobody waits for.
class Reaper {
public:
    void Watch(pid_t child) {
        children_.push_back(child);
        Reap();
    }

private:
    void Reap() {
        std::erase_if(children_, HasEnded);
        if (!children_.empty()) alarm_.Set(Now() + kReapPeriod);
    }

    std::vector<pid_t> children_;
    Alarm alarm_{[this] { Reap(); }};
};

void Await(pid_t child) {
    // A child takes real time, however far the virtual clock is advanced.
    if (ClockIsVirtual()) waitpid(child, nullptr, 0);
    while (!HasEnded(child)) Sleep(kWaitPeriod);
}

// The first word is the program: a host path, or a name to look for in PATH.
bool Spawn(std::vector<std::string> words, WaitForEnd wait) {
    if (IsConfined()) return false;
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (const auto folder = HostPath(CurrentFolder()))
        posix_spawn_file_actions_addchdir_np(&actions, folder->c_str());
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;

    static Reaper reaper;
    if (wait == WaitForEnd::Yes) {
        Await(child);
    } else {
        reaper.Watch(child);
    }
    return true;
}

std::optional<std::string> HostPathIfThere(std::string_view path) {
    return GetFileInfo(path) ? HostPath(path) : std::nullopt;
}

std::string HostArgument(const std::string& argument) {
    const PathParts parts = SplitPath(argument);
    const bool fullPath = !parts.drive.empty() && !parts.folder.empty();
    return (fullPath ? HostPathIfThere(argument) : std::nullopt).value_or(GbkToUtf8(argument));
}

}  // namespace

bool StartProgram(std::string_view program, std::span<const std::string> arguments, WaitForEnd wait) {
    const auto nearby = FindNearby(program);
    if (program.empty() || (!nearby && !IsBareName(program))) return false;
    std::vector<std::string> words{nearby.value_or(GbkToUtf8(program))};
    for (const std::string& argument : arguments) words.push_back(HostArgument(argument));
    return Spawn(std::move(words), wait);
}

bool OpenDocument(std::string_view path, WaitForEnd wait) {
    // A host path starts with a slash, so it cannot be taken for an option.
    const auto host = HostPathIfThere(path);
    return host && Spawn({kOpenCommand, *host}, wait);
}

bool OpenAddress(std::string_view address) {
    if (address.empty()) return false;
    if (OpenDocument(address, WaitForEnd::No)) return true;
    // Browsers took "www.example.com" for a web address. The scheme also disarms a leading dash.
    const size_t schemeEnd =
        address.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const bool hasScheme = schemeEnd > 0 && schemeEnd < address.size() && address[schemeEnd] == ':';
    return Spawn({kOpenCommand, (hasScheme ? "" : "http://") + GbkToUtf8(address)}, WaitForEnd::No);
}

}  // namespace platform
