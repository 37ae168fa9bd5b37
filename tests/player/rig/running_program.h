// A real program on a VirtualScreen. It is killed with the object, if it has not ended by then.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/virtual_screen.h"

// The host path of the player.
std::string StagerunPath();

// Asks until the answer is yes. False when that takes much longer than even a busy machine needs.
bool Eventually(const std::function<bool()>& condition);

class RunningProgram {
public:
    // The first word is the program's path.
    explicit RunningProgram(std::vector<std::string> words, const std::string& workingFolder = ".");
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t Id() const { return id_; }

    // Waits for its end. Nothing when it does not end, or ends by a signal.
    std::optional<int> ExitCode();

private:
    pid_t id_ = 0;
};
