// The frame of a build-time tool's main: the usage line when the arguments do not fit, and what went
// wrong when the work throws.
#pragma once

#include <cstdio>
#include <exception>
#include <span>

// Runs `work` on the `count` arguments after the program's name. Answers 0 when it returns, 1 with the
// error's message when it throws, and 2 with `usage` when there are not `count` arguments.
template <typename Work>
int RunTool(const char* name, const char* usage, int count, int argc, char** argv, Work&& work) {
    if (argc != count + 1) {
        std::fprintf(stderr, "usage: %s %s\n", name, usage);
        return 2;
    }
    try {
        work(std::span<char*>(argv + 1, count));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
    return 0;
}
