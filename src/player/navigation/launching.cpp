// Programs, documents and web pages that a title starts. No failure is shown: the title just goes on.
#include "core/util/paths.h"
#include "core/util/texts.h"
#include "model/document/document.h"
#include "platform/process/process.h"
#include "platform/text/gbk.h"
#include "player/frame/play_frame.h"

using platform::WaitForEnd;

namespace {

constexpr size_t kLongestCommandLine = 255;

// Blanks separate words, except between double quotes. Nothing else is special.
std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    for (const char byte : line) {
        if (!quoted && (byte == ' ' || byte == '\t')) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (byte == '"') {
            quoted = !quoted;
        } else {
            words.back() += byte;
        }
    }
    return words;
}

// At most that many bytes of the text, and no half of a double-byte character.
std::string_view WholeCharactersWithin(std::string_view text, size_t bytes) {
    size_t end = 0;
    while (end < text.size() && end + platform::CharLength(text, end) <= bytes)
        end += platform::CharLength(text, end);
    return text.substr(0, end);
}

std::string InFolder(std::string_view folder, std::string_view name) {
    return folder.empty() ? std::string(name) : utilJoinPath(folder, name);
}

// A program's path may hold blanks without being quoted, so ever more of the words are tried as its name.
bool LaunchProgram(std::span<const std::string> words, std::string_view folder, WaitForEnd wait) {
    std::string program;
    for (size_t used = 1; used <= words.size(); ++used) {
        program += (used > 1 ? " " : "") + words[used - 1];
        if (platform::StartProgram(InFolder(folder, program), words.subspan(used), wait)) return true;
    }
    return false;
}

// The whole name is the document's, with or without quotes round it.
bool OpenWithAssociation(std::string_view name, std::string_view folder, WaitForEnd wait) {
    const bool quoted = name.size() > 2 && name.starts_with('"') && name.ends_with('"');
    if (quoted) name = name.substr(1, name.size() - 2);
    return platform::OpenDocument(InFolder(folder, name), wait);
}

}  // namespace

// No message is handled while a program is awaited.
void PlayFRAME::ExecuteProgram(std::string_view commandLine, bool wait) {
    const std::string line = utilTrim(WholeCharactersWithin(commandLine, kLongestCommandLine), Trim::Leading);
    const std::string_view folders[] = {"", title_->titleScript.mainDir};

    // The name of a file is one word, or "test results.txt" would start the host's program "test".
    const auto holdsFile = [&](std::string_view folder) { return utilFileExists(InFolder(folder, line)); };
    std::vector<std::string> words = SplitCommandLine(line);
    if (words.empty()) return;
    if (std::ranges::any_of(folders, holdsFile)) words = {line};

    for (const std::string_view folder : folders) {
        if (LaunchProgram(words, folder, WaitForEnd{wait})) return;
    }
    for (const std::string_view folder : folders) {
        if (OpenWithAssociation(line, folder, WaitForEnd{wait})) return;
    }
}

void PlayFRAME::InternetWWW(std::string_view address) {
    platform::OpenAddress(address);
}
