// The dialog of the INPUT statement. Its template has ten rows, of which the first gives the measures:
//
//     prompt 100 + 2i
//     [ edit box 101 + 2i, or in its place the masked one, 201 + 2i ]
#include "platform/resources/resource_library.h"
#include "player/builtins/player_host.h"

using namespace platform;

namespace {

constexpr int32_t kInputTemplate = 600;
constexpr int32_t kFirstPrompt = 100;
constexpr int32_t kFirstEdit = 101;
constexpr int32_t kFirstMaskedEdit = 201;

// A prompt that ends in this asks for a secret.
constexpr std::string_view kMaskMark = "****";

constexpr int32_t kAboveRow = 5;
constexpr int32_t kBelowLastRow = 6;

class PgmInputDLG {
public:
    PgmInputDLG(Dialog dialog, std::span<ScriptInputItem> items)
        : dialog_(std::move(dialog)), items_(items) {}

    bool Run() {
        OnInitDialog();
        if (RunDialog(dialog_) != DialogResult::Ok) return false;
        DoDataExchange();
        return true;
    }

private:
    // A template that lacks the control is left as it is.
    DialogControl& Control(int32_t firstId, size_t row) {
        DialogControl* control = dialog_.Control(firstId + 2 * static_cast<int32_t>(row));
        return control ? *control : missing_;
    }

    bool IsMasked(size_t row) const { return items_[row].prompt && items_[row].prompt->ends_with(kMaskMark); }
    DialogControl& EditOf(size_t row) { return Control(IsMasked(row) ? kFirstMaskedEdit : kFirstEdit, row); }

    // Gives its bottom.
    static int32_t Use(DialogControl& control, const Rect& model, int32_t top, std::string text) {
        control.rect = model.Moved({0, top - model.top});
        control.text = std::move(text);
        control.visible = control.enabled = true;
        return control.rect.bottom;
    }

    void OnInitDialog() {
        const Rect prompt = Control(kFirstPrompt, 0).rect;
        const Rect edit = Control(kFirstEdit, 0).rect;
        for (DialogControl& control : dialog_.controls) {
            if (control.id >= kFirstPrompt) control.visible = control.enabled = false;
        }
        int32_t y = 0;
        for (size_t row = 0; row < items_.size(); ++row) {
            y += kAboveRow;
            if (std::optional<std::string> text = items_[row].prompt) {
                if (IsMasked(row)) text->resize(text->size() - kMaskMark.size());
                y = Use(Control(kFirstPrompt, row), prompt, y, *text) + edit.top - prompt.bottom;
            }
            y = Use(EditOf(row), edit, y, items_[row].text);
        }
        // However few the rows, the buttons beside them stay in sight.
        for (const DialogControl& control : dialog_.controls) {
            if (control.visible) y = std::max(y, control.rect.bottom);
        }
        dialog_.clientSize.height = y + kBelowLastRow;
    }

    void DoDataExchange() {
        for (size_t row = 0; row < items_.size(); ++row) items_[row].text = EditOf(row).text;
    }

    Dialog dialog_;
    std::span<ScriptInputItem> items_;
    DialogControl missing_;
};

}  // namespace

bool MySystemCONTEXT::InputValues(std::span<ScriptInputItem> items) {
    std::optional<Dialog> dialog = LoadDialog(kInputTemplate);
    lastInputOk_ = dialog && PgmInputDLG(std::move(*dialog), items).Run();
    return lastInputOk_;
}
