// Cuts an HP-GL/2 file into instructions: two letters, then numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HpglInstruction {
    std::string mnemonic;  // In capitals.
    std::vector<double> numbers;
    // Of a label or an encoded polyline, without its terminator; the terminator that DT sets.
    std::string text;

    double NumberOr(size_t index, double absent) const {
        return index < numbers.size() ? numbers[index] : absent;
    }
};

// Comments, and the escape sequences and job commands of printers, are passed over.
class HpglScanner {
public:
    explicit HpglScanner(std::string_view text) : text_(text) {}

    std::optional<HpglInstruction> Next();

private:
    char Take();
    char Peek() const;
    void SkipPast(char end);
    std::string TakeUpTo(char end);
    void SkipEscapeSequence();
    std::string TextOf(std::string_view mnemonic);
    std::vector<double> ReadNumbers();

    std::string_view text_;
    char labelEnd_ = '\x03';
};
