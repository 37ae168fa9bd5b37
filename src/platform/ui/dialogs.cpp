/*
 * Opens modal dialogs on the current display, or answers as if they had been dismissed when there
 * is none. A ModalScope lasts as long as the display shows the dialog.
 */
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <cstdio>

#include "platform/text/gbk.h"
#include "platform/ui/display.h"
#include "platform/ui/queue.h"

namespace platform {
namespace {

// Titles supply parts of these texts, and a terminal would obey their control characters.
std::string ForTerminal(std::string_view gbk) {
    std::string text = GbkToUtf8(gbk);
    // The unsigned type matters: the bytes of UTF-8 above 127 would be negative in a signed char
    // and be erased as well.
    std::erase_if(text, [](unsigned char c) { return c < ' ' && c != '\n' && c != '\t'; });
    return text;
}

}  // namespace

DialogResult MessageBox::Dismissal() const {
    if (buttons == Buttons::Ok) return DialogResult::Ok;
    return buttons == Buttons::YesNo ? DialogResult::No : DialogResult::Cancel;
}

DialogResult ShowMessageBox(const MessageBox& box) {
    std::fprintf(stderr, "%s\n", ForTerminal(box.text).c_str());
    if (!Display::Current()) return box.Dismissal();
    const ModalScope modal;
    return Display::Current()->Show(box);
}

std::vector<std::string> ShowFileDialog(const FileDialog& dialog) {
    if (!Display::Current()) return {};
    const ModalScope modal;
    return Display::Current()->Show(dialog);
}

// Points into `controls`, so it is good only until that vector changes. Of several equal ids the
// first is found.
DialogControl* Dialog::Control(int32_t id) {
    const auto found = std::ranges::find(controls, id, &DialogControl::id);
    return found == controls.end() ? nullptr : &*found;
}

DialogResult RunDialog(Dialog& dialog) {
    if (!Display::Current()) return DialogResult::Cancel;
    const ModalScope modal;
    // The display edits a copy, so after Cancel the caller's dialog is unchanged. After Ok the
    // copy's controls replace the old ones, and pointers from Control must be fetched again.
    Dialog edited = dialog;
    const DialogResult result = Display::Current()->Show(edited);
    if (result == DialogResult::Ok) dialog = std::move(edited);
    return result;
}

}  // namespace platform
