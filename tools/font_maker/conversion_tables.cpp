// The .trs tables, from the variants that the Unicode Han database lists.

#include <bzlib.h>
#include <iconv.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "font_maker/makers.h"
#include "platform/base/bytes.h"
#include "raster/font/dot_format.h"

namespace {

struct TableRecipe {
    const char* charset;              // The national standard whose forms are wanted.
    std::vector<std::string> fields;  // The kinds of variant to look among, the best first.
};

TableRecipe RecipeFor(IdeographForms forms) {
    const std::vector<std::string> anyVariant = {"kTraditionalVariant", "kZVariant", "kSimplifiedVariant",
                                                 "kSemanticVariant"};
    switch (forms) {
        case IdeographForms::Simplified: return {"GB2312", {"kSimplifiedVariant"}};
        case IdeographForms::Traditional: return {"BIG5", {"kTraditionalVariant"}};
        case IdeographForms::Japanese: return {"SHIFT_JIS", anyVariant};
        case IdeographForms::Korean: return {"EUC-KR", anyVariant};
    }
    return {};
}

std::string Decompressed(const std::string& path) {
    const std::unique_ptr<BZFILE, decltype(&BZ2_bzclose)> file(BZ2_bzopen(path.c_str(), "rb"), BZ2_bzclose);
    std::string text;
    std::string piece(1 << 16, '\0');
    while (file) {
        const int count = BZ2_bzread(file.get(), piece.data(), static_cast<int>(piece.size()));
        if (count == 0) return text;
        if (count < 0) break;
        text.append(piece, 0, count);
    }
    throw std::runtime_error("cannot read " + path);
}

// 0 for a word that names no ideograph of the tables.
char16_t IdeographNamed(const std::string& word) {
    const unsigned long code = word.starts_with("U+") ? std::stoul(word.substr(2), nullptr, 16) : 0;
    return code >= kFirstIdeograph && code <= kLastIdeograph ? static_cast<char16_t>(code) : 0;
}

// By field and ideograph. A line reads: U+4E07 kTraditionalVariant U+4E07 U+842C
using Variants = std::map<std::pair<std::string, char16_t>, std::u16string>;

Variants ReadVariants(const std::string& unicodeFolder) {
    Variants variants;
    std::istringstream text(Decompressed(unicodeFolder + "/Unihan_Variants.txt.bz2"));
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line);
        std::string subject, field;
        words >> subject >> field;
        for (std::string word; words >> word;) {
            if (const char16_t variant = IdeographNamed(word))
                variants[{field, IdeographNamed(subject)}] += variant;
        }
    }
    return variants;
}

class Charset {
public:
    explicit Charset(const char* name) : converter_(Open(name), iconv_close) {}

    bool Has(char16_t code) const {
        char bytes[8];
        char* in = reinterpret_cast<char*>(&code);
        char* out = bytes;
        size_t inLeft = sizeof code, outLeft = sizeof bytes;
        return iconv(converter_.get(), &in, &inLeft, &out, &outLeft) == 0;
    }

private:
    static iconv_t Open(const char* name) {
        const iconv_t converter = iconv_open(name, "UTF-16LE");
        if (reinterpret_cast<intptr_t>(converter) == -1)
            throw std::runtime_error(std::string("iconv does not know ") + name);
        return converter;
    }

    std::unique_ptr<void, decltype(&iconv_close)> converter_;
};

// The forms of an ideograph, the usual one first.
std::u16string FormsOf(char16_t code, const Variants& variants, const TableRecipe& recipe,
                       const Charset& charset) {
    const auto standard = [&](char16_t form) { return charset.Has(form); };
    const bool exactField = recipe.fields.size() == 1;
    if (!exactField && standard(code)) return {code};
    for (const std::string& field : recipe.fields) {
        const auto found = variants.find({field, code});
        if (found == variants.end()) continue;
        std::u16string forms = found->second;
        if (!exactField) std::erase_if(forms, std::not_fn(standard));
        std::stable_partition(forms.begin(), forms.end(), standard);
        if (!forms.empty()) return forms;
    }
    return {code};
}

}  // namespace

FileBytes MakeConversionTable(const std::string& unicodeFolder, IdeographForms forms) {
    const Variants variants = ReadVariants(unicodeFolder);
    const TableRecipe recipe = RecipeFor(forms);
    const Charset charset(recipe.charset);

    ByteWriter table, runs;
    for (char16_t code = kFirstIdeograph; code <= kLastIdeograph; ++code) {
        const std::u16string run = FormsOf(code, variants, recipe, charset);
        if (run.size() == 1) {
            table.U16(run.front());
            continue;
        }
        table.U16(static_cast<uint16_t>(runs.Size() / sizeof(uint16_t)));
        for (const char16_t& form : run) {
            runs.U16(
                static_cast<uint16_t>((form - kFirstIdeograph) | (&form == &run.back() ? kLastOfRun : 0)));
        }
    }
    return table.Bytes(runs.View()).Take();
}
