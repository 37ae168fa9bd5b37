// The built-ins that open, read and write files. A file belongs to the play window whose script opened it.

#include <algorithm>
#include <array>
#include <optional>

#include "script/builtins/builtin_host.h"
#include "script/builtins/families.h"
#include "script/builtins/script_file.h"
#include "script/value/numbers.h"

namespace {

using enum ScriptFileMode;

// The limit is shared: files opened by one window leave fewer slots for the others.
constexpr int32_t kMaxOpenFiles = 20;

// The PRN_ constants.
enum class PrintEnding { None = 0, NewLine = 1, Tab = 2 };

// A slot is free exactly when it holds no file.
struct FileSlot {
    std::optional<ScriptFILE> file;
    const void* owner = nullptr;
};

// A script's file number is the index plus 1.
std::array<FileSlot, kMaxOpenFiles> sysFiles;

// Checks the range before indexing, so number 3 leads to slot 2 and 0 or 21 fails. A file of
// another window fails with the same status as one that is not open, so scripts reach only the
// files of their own window.
FileSlot& SlotOf(const BuiltinHost& host, int32_t number) {
    const std::optional<ScriptWindow> window = host.BoundWindow();
    if (!window || number < 1 || number > kMaxOpenFiles) FailScript(ScriptStatus::BadFileNumber);
    FileSlot& slot = sysFiles[number - 1];
    if (!slot.file || slot.owner != window->identity) FailScript(ScriptStatus::BadFileNumber);
    return slot;
}

// The number is checked before the mode, so a file that is not open gives BadFileNumber and never
// BadFileMode.
ScriptFILE& FileOf(const BuiltinHost& host, int32_t number, std::initializer_list<ScriptFileMode> modes) {
    ScriptFILE& file = *SlotOf(host, number).file;
    if (std::ranges::find(modes, file.Mode()) == modes.end()) FailScript(ScriptStatus::BadFileMode);
    return file;
}

// Null when all are taken.
FileSlot* sysFindFreeFile() {
    const auto slot = std::ranges::find_if(sysFiles, [](const FileSlot& other) { return !other.file; });
    return slot == sysFiles.end() ? nullptr : &*slot;
}

void sysCloseFileSlot(FileSlot& slot) {
    // Assigning an empty slot destroys the ScriptFILE and clears the owner, which makes the slot
    // free again.
    slot = {};
}

int32_t sysOpenFile(BuiltinHost& host, std::string_view path, int32_t mode, int32_t access,
                    int32_t recordLength) {
    const std::optional<ScriptWindow> window = host.BoundWindow();
    FileSlot* const slot = sysFindFreeFile();
    if (!window || !slot) FailScript(ScriptStatus::FileNotOpened);

    // A failed open leaves the slot without a file and therefore still free. The owner is set only
    // after success.
    slot->file = ScriptFILE::Open(path, ScriptFileMode{mode}, ScriptFileAccess{access}, recordLength);
    if (!slot->file) FailScript(ScriptStatus::FileNotOpened);
    slot->owner = window->identity;
    return static_cast<int32_t>(slot - sysFiles.data()) + 1;
}

void FileClose(BuiltinHost& host, int32_t number) {
    sysCloseFileSlot(SlotOf(host, number));
}

// Closes the files of the bound window alone and leaves the directory search as it is. With no
// window bound it does nothing.
void FileReset(BuiltinHost& host) {
    if (const std::optional<ScriptWindow> window = host.BoundWindow()) sysCloseFiles(window->identity, false);
}

// Of an array, the first element is read.
template <bool (ScriptFILE::*kRead)(VALUE&), ScriptFileMode... kModes>
bool ReadInto(BuiltinHost& host, int32_t number, const VarReference& variable) {
    ScriptFILE& file = FileOf(host, number, {kModes...});
    VALUE& target = variable.Value();
    // Where the types agree, the value is read straight into the variable, with no copy in
    // between.
    if (target.Type() == variable.Type()) return (file.*kRead)(target);

    // A BYREF BYTE parameter reads one byte, whichever integer variable stands behind it.
    VALUE asDeclared = VALUE::Zero(variable.Type());
    // Only the temporary is handed to the read, so a failure here leaves the script's variable
    // unchanged.
    if (!(file.*kRead)(asDeclared)) return false;
    target.Assign(std::move(asDeclared));
    return true;
}

bool FilePrint(BuiltinHost& host, int32_t number, const VALUE& value, int32_t ending) {
    ScriptFILE& file = FileOf(host, number, {Append, Output});
    // A value that is neither number nor string writes nothing, and the file stays open.
    if (!value.IsNumber() && !value.IsString()) return false;

    std::string text = value.IsNumber() ? scriptNumberText(value) : std::string(value.Text());
    // The text "AB" with ending 1 is written as four bytes, the last two being CR and LF. An
    // ending other than 1 or 2 adds nothing.
    if (PrintEnding{ending} == PrintEnding::NewLine) text += "\r\n";
    if (PrintEnding{ending} == PrintEnding::Tab) text += '\t';
    if (file.sysFileWrite(platform::AsBytes(text))) return true;
    // A failed write closes the file, so its number is no longer valid and the reference above
    // must not be used again.
    FileClose(host, number);
    return false;
}

bool FilePut(BuiltinHost& host, int32_t number, const VALUE& value) {
    ScriptFILE& file = FileOf(host, number, {Binary, Random});
    // Binary and Random serve reading as well as writing, so the mode alone does not tell whether
    // the file may be written.
    if (!file.Writable()) FailScript(ScriptStatus::BadFileMode);
    return file.WriteValue(value);
}

bool FileSeek(BuiltinHost& host, int32_t number, int32_t record) {
    return FileOf(host, number, {Binary, Random}).SeekRecord(record);
}

int32_t FileLoc(BuiltinHost& host, int32_t number) {
    return FileOf(host, number, {Binary, Random}).RecordsPassed();
}

}  // namespace

// The window is only compared as an identity and never dereferenced. Free slots have a null owner,
// and resetting one changes nothing.
void sysCloseFiles(const void* window, bool closeSearch) {
    for (FileSlot& slot : sysFiles) {
        if (slot.owner == window) sysCloseFileSlot(slot);
    }
    if (closeSearch) sysEndDirSearch();
}

// One template serves three of the readers: FileInput and FileLineInput accept Input files only,
// while FileGet accepts Binary and Random ones.
std::vector<SysFuncDECLARE> sysFileBuiltins() {
    return {
        BuiltinRow<sysOpenFile>(83, "FileOpen"),
        BuiltinRow<FileClose>(84, "FileClose"),
        BuiltinRow<ReadInto<&ScriptFILE::ReadField, Input>>(85, "FileInput"),
        BuiltinRow<FilePrint>(86, "FilePrint"),
        BuiltinRow<ReadInto<&ScriptFILE::ReadLine, Input>>(87, "FileLineInput"),
        BuiltinRow<ReadInto<&ScriptFILE::ReadValue, Binary, Random>>(88, "FileGet"),
        BuiltinRow<FilePut>(89, "FilePut"),
        BuiltinRow<FileReset>(90, "FileReset"),
        BuiltinRow<FileSeek>(91, "FileSeek"),
        BuiltinRow<FileLoc>(92, "FileLoc"),
    };
}
