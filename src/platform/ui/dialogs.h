// Modal dialogs. While one is open the other windows take no input, but their timers, paints and posted
// messages go on. All texts are GBK.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace platform {

// Also the control ids of a dialog's OK and Cancel buttons.
enum class DialogResult : int32_t { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct MessageBox {
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Icon { None, Error, Question, Exclamation, Information };

    std::string text;
    std::string caption;  // empty: the program's name
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::Exclamation;

    // The answer when it is closed without a choice: Ok, Cancel or No.
    DialogResult Dismissal() const;
};
// The text also goes to standard error, in UTF-8. Without a display that is all.
DialogResult ShowMessageBox(const MessageBox& box);

struct FileDialog {
    enum class Kind { Open, OpenMany, Save };  // Open wants files that exist; Save asks before overwriting

    Kind kind = Kind::Open;
    std::string defaultExtension;  // "kxl", ".kxl" or "*.kxl"
    std::string fileName;
    std::string filter;  // "Titles|*.kxl;*.kxr|All files|*.*||"
};
// Full system paths; none when cancelled.
std::vector<std::string> ShowFileDialog(const FileDialog& dialog);

struct DialogControl {
    enum class Kind : uint8_t { Label, Edit, MaskedEdit, Button };

    int32_t id = 0;
    Kind kind = Kind::Label;
    Rect rect;  // in the dialog's client pixels
    std::string text;
    bool visible = true;
    bool enabled = true;
};

// A dialog as plain data: load its template, change what you like, run it, read the edit boxes.
struct Dialog {
    std::string caption;
    Size clientSize;
    std::vector<DialogControl> controls;

    // Null when there is none.
    DialogControl* Control(int32_t id);
};
// Shows it centred until a button is chosen. With Ok the edit boxes' texts are stored into `dialog`.
DialogResult RunDialog(Dialog& dialog);

}  // namespace platform
