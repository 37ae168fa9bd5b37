/*
 * Fetches texts by id from the resource library and trims blanks from GBK text. Trimming takes one
 * whole character at a time through FirstCharacter and lets IsBlank judge it. The full-width blank
 * is itself a text of the library, so trimming depends on the library too.
 */
#include "core/util/texts.h"

#include <cstdlib>

#include "platform/resources/resource_library.h"
#include "platform/text/gbk.h"

namespace {

constexpr int kFullWidthBlankId = 4095;

std::string_view FirstCharacter(std::string_view text) {
    return text.empty() ? text : text.substr(0, platform::CharLength(text, 0));
}

bool IsBlank(std::string_view character) {
    // The size is tested first, so the library is asked only about two-byte characters.
    return character == " " || (character.size() == 2 && character == utilLoadString(kFullWidthBlankId));
}

}  // namespace

std::string utilLoadString(int id) {
    return platform::LoadString(id);
}

std::string utilFormatString(int id, std::initializer_list<std::string_view> arguments) {
    constexpr std::string_view kPlace = "%s";
    std::string text = utilLoadString(id);
    size_t at = 0;
    for (const std::string_view argument : arguments) {
        at = text.find(kPlace, at);
        // Arguments beyond the last place are ignored; places beyond the last argument stay as
        // "%s".
        if (at == text.npos) break;
        text.replace(at, kPlace.size(), argument);
        // Steps over the inserted text, so that a "%s" within an argument is not filled by the
        // next one.
        at += argument.size();
    }
    return text;
}

std::vector<std::string> utilLoadStringList(int id) {
    std::vector<std::string> items;
    // A missing or non-numeric count reads as 0 and gives an empty list. With "3" under id 100,
    // the items are 101 to 103.
    for (int left = std::atoi(utilLoadString(id).c_str()); left > 0; --left) {
        std::string item = utilLoadString(++id);
        if (item.empty()) break;
        items.push_back(std::move(item));
    }
    return items;
}

bool utilTrimLeadingBlank(std::string_view& text) {
    const std::string_view first = FirstCharacter(text);
    if (!IsBlank(first)) return false;
    text.remove_prefix(first.size());
    return true;
}

// Goes by whole characters: the halves of two neighbours may look like a full-width blank.
std::string utilTrim(std::string_view text, Flags<Trim> where) {
    std::string kept;
    size_t lengthWithoutTrailing = 0;
    while (!text.empty()) {
        const std::string_view character = FirstCharacter(text);
        text.remove_prefix(character.size());
        const bool blank = IsBlank(character);
        if (blank && (where.Has(Trim::Everywhere) || (where.Has(Trim::Leading) && kept.empty()))) continue;
        kept += character;
        // Marks the end of the last non-blank, so inner blanks survive the cut: "a b  " is cut to
        // 3 bytes.
        if (!blank) lengthWithoutTrailing = kept.size();
    }
    if (where.Has(Trim::Trailing)) kept.resize(lengthWithoutTrailing);
    return kept;
}
