// LIKE. Every element of a pattern takes exactly one byte, and a star takes any more after its first. So
// only the last star passed ever needs to take more, and matching costs at most text x pattern steps.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "script/runner/operators.h"

namespace {

// `set` is what stands between the brackets.
bool InSet(uint8_t byte, std::string_view set) {
    const bool negated = set.size() > 1 && set.front() == '!';
    if (negated) set.remove_prefix(1);
    while (!set.empty()) {
        const bool isRange = set.size() > 2 && set[1] == '-';
        const uint8_t first = set[0];
        const uint8_t last = isRange ? set[2] : first;
        if (byte >= std::min(first, last) && byte <= std::max(first, last)) return !negated;
        set.remove_prefix(isRange ? 3 : 1);
    }
    return negated;
}

// Matches the first element of the pattern against one byte, and gives the pattern that remains.
std::optional<std::string_view> scriptLikeMatchSegment(char byte, std::string_view pattern) {
    if (pattern.empty()) return std::nullopt;
    size_t length = 1;
    bool matches = false;
    switch (pattern.front()) {
        case '*':
        case '?': matches = true; break;
        case '#': matches = byte >= '0' && byte <= '9'; break;
        case '[': {
            // A set that no bracket closes takes in the rest of the pattern, stars and all.
            const size_t close = std::min(pattern.find(']'), pattern.size());
            matches = InSet(byte, pattern.substr(1, close - 1));
            length = std::min(close + 1, pattern.size());
            break;
        }
        default: matches = byte == pattern.front();
    }
    if (!matches) return std::nullopt;
    return pattern.substr(length);
}

}  // namespace

bool scriptLikeMatch(std::string_view text, std::string_view pattern) {
    struct Position {
        std::string_view text;
        std::string_view pattern;
    };
    Position now{text, pattern};
    std::optional<Position> afterStar;
    while (!now.text.empty()) {
        const bool isStar = now.pattern.starts_with('*');
        if (const auto remaining = scriptLikeMatchSegment(now.text.front(), now.pattern)) {
            now = {now.text.substr(1), *remaining};
            if (isStar) afterStar = now;
        } else if (afterStar) {
            afterStar->text.remove_prefix(1);
            now = *afterStar;
        } else {
            return false;
        }
    }
    return now.pattern.empty();
}
