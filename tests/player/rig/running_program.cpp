/*
 * Runs a real program in a child process and polls for what a test waits on. The process id is
 * positive while there is a child to kill and reap, and goes back to zero once its end has been
 * collected.
 */
#include "player/rig/running_program.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

using namespace std::chrono_literals;

std::string StagerunPath() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("stagerun");
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

RunningProgram::RunningProgram(std::vector<std::string> words, const std::string& workingFolder) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    id_ = fork();
    if (id_ != 0) return;
    // The child dies with the test's process even when the destructor never runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(workingFolder.c_str()) == 0) execv(arguments[0], arguments.data());
    std::abort();
}

RunningProgram::~RunningProgram() {
    if (id_ <= 0) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

std::optional<int> RunningProgram::ExitCode() {
    int status = 0;
    if (id_ <= 0 || !Eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) return std::nullopt;
    // The id is reaped and may be given to another process, so the destructor must not signal it.
    id_ = 0;
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}
