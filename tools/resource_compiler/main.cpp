// Compiles the sources in resources/ into the two UI resource libraries; resources/README.md gives the forms.
//
// Usage: resource_compiler ENGLISH_LIBRARY CHINESE_LIBRARY SOURCE...

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/graphics/canvas.h"
#include "platform/resources/resource_library.h"
#include "platform/text/gbk.h"

namespace {

using namespace platform;

constexpr char kTransparent = '-';

// The transparent letter has a colour too: a cursor's colour picture is black where its mask is
// white.
const std::map<char, Color> kPixelColors = {
    {'X', kBlack},        {'.', kWhite},      {'g', kGray},       {'s', kLightGray},      {'r', {255, 0, 0}},
    {'y', {255, 204, 0}}, {'b', {0, 0, 255}}, {'n', {0, 128, 0}}, {kTransparent, kBlack},
};

const std::map<char, char> kEscapes = {{'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'s', ' '}, {'\\', '\\'}};

const std::map<std::string, DialogControl::Kind> kControlKinds = {
    {"label", DialogControl::Kind::Label},
    {"edit", DialogControl::Kind::Edit},
    {"masked", DialogControl::Kind::MaskedEdit},
    {"button", DialogControl::Kind::Button},
};

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

bool IsLanguage(const std::string& word) {
    return word == "en" || word == "zh" || word == "all";
}

// Takes the next number and moves the stream on, so callers depend on the order of their calls.
// They make several in one braced list, where C++ evaluates from left to right.
int32_t ReadNumber(std::istream& words) {
    int32_t number = 0;
    Require(static_cast<bool>(words >> number), "a number is missing");
    return number;
}

// The rest of the line after one blank, as GBK.
std::string ReadText(std::istream& words) {
    // Drops exactly one character, the blank after the previous word; further blanks belong to the
    // text.
    std::string written, text;
    std::getline(words.ignore(), written);
    for (size_t i = 0; i < written.size(); ++i) {
        // Both characters of an escape are consumed together, so "\\n" gives a backslash and an n,
        // not a line break. An unknown escape such as "\q", or a backslash at the end of the line,
        // stays as it is written.
        const bool escape = written[i] == '\\' && i + 1 < written.size() && kEscapes.contains(written[i + 1]);
        text += escape ? kEscapes.at(written[++i]) : written[i];
    }
    std::string gbk = Utf8ToGbk(text);
    // Converting back and comparing catches a character that was replaced or lost on the way to
    // GBK.
    Require(GbkToUtf8(gbk) == text, "GBK cannot spell this text");
    return gbk;
}

// Needs at least one row, and rows of equal length, since the first row sets the width for all;
// ReadRows refuses anything else.
template <class ColorOf>
Bitmap Paint(const std::vector<std::string>& rows, int depth, ColorOf colorOf) {
    Bitmap bitmap =
        Bitmap::Create({static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size())}, depth)
            .value();
    Canvas canvas(bitmap);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x) canvas.SetPixel({x, y}, colorOf(rows[y][x]));
    }
    return bitmap;
}

Color PixelColor(char letter) {
    Require(kPixelColors.contains(letter), std::string("no colour is called ") + letter);
    return kPixelColors.at(letter);
}

// Reads sources into the library of one language.
class Compiler {
public:
    explicit Compiler(std::string language) : language_(std::move(language)) {}

    // Called once for each source, and the library grows from call to call, so an id repeated in a
    // later source is refused as well. Complaints from below carry no place; they get it here, as
    // in "ui.txt:12: the rows differ in length".
    void Compile(const std::string& path) {
        source_ = std::ifstream(path);
        Require(source_.is_open(), "cannot read " + path);
        lineNumber_ = 0;
        try {
            // A picture's rows are read from the same source_ inside CompileLine, so this loop
            // goes on after the blank line that ends them.
            for (std::string line; NextLine(line);) CompileLine(std::istringstream(line));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber_) + ": " + error.what());
        }
    }

    ResourceLibrary library;

private:
    bool NextLine(std::string& line) {
        // Counted before the read, so the first line is number 1 and a complaint names the line
        // last asked for.
        ++lineNumber_;
        return static_cast<bool>(std::getline(source_, line));
    }

    void CompileLine(std::istringstream words) {
        std::string keyword;
        if (!(words >> keyword) || keyword.starts_with('#')) return;
        if (keyword == "bitmap") return CompileBitmap(words);
        if (keyword == "cursor") return CompileCursor(words);
        if (keyword == "dialog") return CompileDialog(words);
        if (kControlKinds.contains(keyword)) return CompileControl(kControlKinds.at(keyword), words);
        if (IsLanguage(keyword)) return CompileCaption(keyword, words);
        // The first word was the id, not a keyword, so the line is read again from its start. A
        // misspelt keyword also lands here and fails with "a number is missing".
        CompileString(words.seekg(0));
    }

    bool IsOurs(const std::string& language) const { return language == language_ || language == "all"; }

    // The reference stays good while further items are added, as std::map does not move its
    // elements; dialog_ relies on this. Each table has its own ids, so a bitmap and a string may
    // share one.
    template <class Item>
    static Item& Add(std::map<int32_t, Item>& table, int32_t id) {
        Require(!table.contains(id), "id " + std::to_string(id) + " is given twice");
        return table[id];
    }

    // ID LANGUAGE TEXT
    void CompileString(std::istream& words) {
        const int32_t id = ReadNumber(words);
        std::string language;
        Require(words >> language && IsLanguage(language), "expected en, zh or all");
        // A line for the other language adds nothing, so an en line and a zh line may have the
        // same id, but an all line beside either of them is a duplicate.
        if (IsOurs(language)) Add(library.strings, id) = ReadText(words);
    }

    // Up to a blank line.
    std::vector<std::string> ReadRows() {
        std::vector<std::string> rows;
        for (std::string row; NextLine(row) && !row.empty();) {
            rows.push_back(row);
            Require(row.size() == rows[0].size(), "the rows differ in length");
        }
        Require(!rows.empty(), "a picture needs rows");
        return rows;
    }

    // bitmap ID
    void CompileBitmap(std::istream& words) {
        // The id is claimed before the rows are read, so a complaint about it names the "bitmap"
        // line.
        Bitmap& bitmap = Add(library.bitmaps, ReadNumber(words));
        const std::vector<std::string> rows = ReadRows();
        const auto isPlain = [](const std::string& row) {
            return row.find_first_not_of("X.") == std::string::npos;
        };
        // One bit per pixel is enough when each letter is X or a full stop; a single other letter
        // makes the whole picture 32 bits deep.
        bitmap = Paint(rows, std::ranges::all_of(rows, isPlain) ? 1 : 32, PixelColor);
    }

    // cursor ID HOT_X HOT_Y
    void CompileCursor(std::istream& words) {
        Cursor& cursor = Add(library.cursors, ReadNumber(words));
        // The braces fix the order, x before y; as arguments in parentheses the two reads could
        // come in either order.
        const Point hotSpot{ReadNumber(words), ReadNumber(words)};
        const std::vector<std::string> rows = ReadRows();
        const auto maskColor = [](char letter) { return letter == kTransparent ? kWhite : kBlack; };
        cursor = std::make_shared<CursorImage>(
            CursorImage{Paint(rows, 32, PixelColor), Paint(rows, 1, maskColor), hotSpot});
    }

    // dialog ID WIDTH HEIGHT
    void CompileDialog(std::istream& words) {
        dialog_ = &Add(library.dialogs, ReadNumber(words));
        dialog_->clientSize = {ReadNumber(words), ReadNumber(words)};
    }

    // KIND ID LEFT TOP WIDTH HEIGHT
    void CompileControl(DialogControl::Kind kind, std::istream& words) {
        Require(dialog_, "a control outside a dialog");
        const int32_t id = ReadNumber(words);
        // Read in its own statement, because C++ does not fix which argument of Rect::At is
        // evaluated first, and the size comes after the corner in the line.
        const Point corner{ReadNumber(words), ReadNumber(words)};
        dialog_->controls.push_back({id, kind, Rect::At(corner, {ReadNumber(words), ReadNumber(words)})});
    }

    // LANGUAGE TEXT, of the dialog or control above
    void CompileCaption(const std::string& language, std::istream& words) {
        Require(dialog_, "a text without an id");
        // The text goes to the latest control, or to the dialog while it has none, so a dialog's
        // caption has to stand before its first control. A second text for the same language
        // replaces the first.
        if (!IsOurs(language)) return;
        (dialog_->controls.empty() ? dialog_->caption : dialog_->controls.back().text) = ReadText(words);
    }

    std::string language_;
    std::ifstream source_;
    int lineNumber_ = 0;
    // Points into library.dialogs; null until the first dialog line.
    Dialog* dialog_ = nullptr;
};

// Each language reads all the sources anew. The move is written out because a member of a local
// object is not moved by itself on return.
ResourceLibrary Compile(const std::string& language, std::span<char*> sources) {
    Compiler compiler(language);
    for (const char* source : sources) compiler.Compile(source);
    return std::move(compiler.library);
}

// Looks one way, so main calls it twice with the libraries exchanged. Strings alone are compared,
// by id and not by wording.
void RequireTranslated(const ResourceLibrary& from, const ResourceLibrary& into) {
    for (const auto& [id, text] : from.strings) {
        Require(into.strings.contains(id), "text " + std::to_string(id) + " exists in one language only");
    }
}

void Save(const ResourceLibrary& library, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    // Flushing here brings a failed write into the test; the stream's destructor would swallow it.
    Require(static_cast<bool>((out << AsText(library.Encode())).flush()), "cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::span<char*> arguments(argv + 1, argv + argc);
    Require(arguments.size() > 2, "usage: resource_compiler ENGLISH_LIBRARY CHINESE_LIBRARY SOURCE...");
    const ResourceLibrary english = Compile("en", arguments.subspan(2));
    const ResourceLibrary chinese = Compile("zh", arguments.subspan(2));
    // Both libraries are complete and compared before either is saved, so a mistake in a source
    // leaves the files of an earlier run as they were.
    RequireTranslated(english, chinese);
    RequireTranslated(chinese, english);
    Save(english, arguments[0]);
    Save(chinese, arguments[1]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
