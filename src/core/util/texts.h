// Texts of the UI resource library, and the trimming of blanks. All texts are GBK.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/flags.h"

// Empty when the id has no text.
std::string utilLoadString(int id);

// The text of `id` with each "%s" replaced by the next argument.
std::string utilFormatString(int id, std::initializer_list<std::string_view> arguments);

// The text of `id` is a count, and the items follow under the next ids. A missing item ends the list.
std::vector<std::string> utilLoadStringList(int id);

// A blank is a space or the full-width blank of the UI language.
enum class Trim { Leading = 1, Trailing = 2, Everywhere = 4 };
[[nodiscard]] std::string utilTrim(std::string_view text, Flags<Trim> where);

// Removes one leading blank; false if there is none.
bool utilTrimLeadingBlank(std::string_view& text);
