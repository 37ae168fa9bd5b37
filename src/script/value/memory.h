// The strings, arrays and TYPE values of all scripts share one allowance. A script that asks for more ends
// with ScriptStatus::OutOfMemory, long before the host would have to end the player.
#pragma once

#include <cstddef>

constexpr size_t kDefaultScriptMemory = size_t{1} << 30;

void SetScriptMemoryLimit(size_t bytes);

namespace script_memory {

// Every string that a script makes is charged, so the count is kept where the charges can reach it at once.
struct Allowance {
    size_t limit = kDefaultScriptMemory;
    size_t used = 0;
};
inline constinit Allowance allowance;

[[noreturn]] void FailOutOfMemory();

}  // namespace script_memory

// Fails the script unless `bytes` more would fit. Call it before building something large.
inline void RequireScriptMemory(size_t bytes) {
    using script_memory::allowance;
    // Put so that neither side can wrap around.
    if (bytes > allowance.limit || allowance.used > allowance.limit - bytes) [[unlikely]]
        script_memory::FailOutOfMemory();
}

// A share of the allowance, given back with the object.
class ScriptMemoryCharge {
public:
    explicit ScriptMemoryCharge(size_t bytes) { Resize(bytes); }
    ScriptMemoryCharge(const ScriptMemoryCharge& other) : ScriptMemoryCharge(other.bytes_) {}
    ScriptMemoryCharge& operator=(const ScriptMemoryCharge&) = delete;
    ~ScriptMemoryCharge() { script_memory::allowance.used -= bytes_; }

    void Resize(size_t bytes) {
        if (bytes > bytes_) RequireScriptMemory(bytes - bytes_);
        script_memory::allowance.used = script_memory::allowance.used - bytes_ + bytes;
        bytes_ = bytes;
    }

private:
    size_t bytes_ = 0;
};
