/*
 * Drives the player as a user would and reads back what it shows. A title is written to a file and
 * loaded from there, so changes to the builder after Start have no effect on what plays. Input
 * goes through the simulated display and is followed by Settle, so the title has reacted by the
 * time a call returns. Notes gather in the window caption and messages in a list, and taking
 * either empties it.
 */
#include "player/rig/play_rig.h"

#include <stdexcept>

using namespace platform;

namespace {

constexpr std::string_view kNoteFunctions = R"(
PUBLIC FUNCTION Say(BYVAL text AS STRING) AS INTEGER
    Say = SetCaption(GetCaption() + " " + text)
END FUNCTION
PUBLIC FUNCTION SayNumber(BYVAL number AS DOUBLE) AS INTEGER
    SayNumber = Say(Trim(Str(number)))
END FUNCTION
)";

// Calls itself for the sub-pages: a page A with a popup Sub, followed by B, gives A(Sub),B.
std::string NamesOf(const PlayPageLIST& pages) {
    std::string names;
    for (const SharedPage& page : pages.Pages()) {
        names += (names.empty() ? "" : ",") + page->node.name;
        if (page->children.First()) names += "(" + NamesOf(page->children) + ")";
    }
    return names;
}

}  // namespace

title_builder::Action Note(std::string_view text) {
    // The text goes into a string literal of the script as it is, so it must not contain a
    // quotation mark.
    return title_builder::Program("Say(\"" + std::string(text) + "\")");
}

void PlayRig::Start() {
    StartFile(Write(title, "title.kxr"));
}

std::string PlayRig::Write(title_builder::TitleBuilder& other, std::string_view fileName) const {
    // Added to the builder itself on each call, so one builder should be written only once.
    other.Document().globalScript += kNoteFunctions;
    std::string path = folder / fileName;
    fileName.ends_with(".kxl") ? other.WriteContentFile(path) : other.WriteRuntimeFile(path);
    return path;
}

void PlayRig::StartFile(std::string_view hostPath) {
    if (app.InitInstance(hostPath) != VelmoraApp::Start::Playing) {
        throw std::runtime_error("the title does not start: " + TakeMessages());
    }
    Settle();
}

bool PlayRig::Wait(uint32_t milliseconds) {
    if (!Ended()) app.Run(Now() + std::chrono::milliseconds(milliseconds));
    return !Ended();
}

// The clock stands still while there are messages, so the least wait handles them all.
void PlayRig::Settle() {
    do {
        // Asked again on each round, since a handled message may end the playing.
        if (Ended()) return;
        app.Run(Now() + Duration(1));
    } while (PeekMessage(MessageFilter::Mouse()));
}

void PlayRig::MoveTo(Point point) {
    display.MoveMouse(Window().ClientToScreen(point));
    Settle();
}

void PlayRig::Press(Point point, VirtualKey button) {
    // A second press at the same point could be taken for a double click, so time is let pass
    // first. The exchange also remembers the point for the next call.
    if (std::exchange(lastClick_, point) == point) Wait(kDoubleClickMilliseconds + 1);
    MoveTo(point);
    display.PressButton(button);
    Settle();
}

void PlayRig::Release(VirtualKey button) {
    display.ReleaseButton(button);
    Settle();
}

void PlayRig::Click(Point point, VirtualKey button) {
    if (std::exchange(lastClick_, point) == point) Wait(kDoubleClickMilliseconds + 1);
    MoveTo(point);
    // Both at once, for the loops that wait for the release themselves.
    display.Click(Window().ClientToScreen(point), button);
    Settle();
}

void PlayRig::DoubleClick(Point point) {
    Click(point);
    // Goes to the display directly, because Click would wait between the two and part them.
    display.Click(Window().ClientToScreen(point));
    Settle();
}

void PlayRig::Key(int virtualKey) {
    display.TypeKey(virtualKey);
    Settle();
}

void PlayRig::ChooseMenuItem(std::string_view text) {
    if (!display.ChooseMenuItem(title_builder::Gbk(text)))
        throw std::runtime_error("no menu item " + std::string(text));
    Settle();
}

std::string PlayRig::PagesOf(const PlayFRAME& window) {
    return NamesOf(window.ShownPages());
}

SharedNode PlayRig::Node(std::string_view name) const {
    const std::string wanted = title_builder::Gbk(name);
    // Finds the first shown page that has such an object, then the node that the window keeps for
    // it. The result is null if there is no such page, which CenterOf turns into an exception.
    const SharedPage page =
        Window().ShownPages().Find([&](PlayPAGE& each) { return each.node.FindChild(wanted) != nullptr; });
    return page ? Window().FindNodeByObject(page->node.FindChild(wanted)) : nullptr;
}

Point PlayRig::CenterOf(std::string_view name) const {
    const SharedNode node = Node(name);
    if (!node) throw std::runtime_error("no object " + std::string(name) + " on " + Pages());
    return node->Bounds().Center();
}

Color PlayRig::Pixel(Point point) const {
    return display.ScreenPixel(Window().ClientToScreen(point));
}

Bitmap PlayRig::Picture() const {
    Bitmap picture = Bitmap::Create(Window().ClientRect().Extent()).value_or(Bitmap{});
    // The screenshot covers the whole screen, so the copy begins where the client area lies on it.
    Canvas(picture).Blit(picture.Bounds(), display.Screenshot(), Window().ClientToScreen({}));
    return picture;
}

std::string PlayRig::TakeNotes() {
    const std::string notes = Window().Text();
    Window().SetText("");
    // Say puts a space before every note. The test gives 1 or 0 as the place to start, so " end
    // end" becomes "end end" and an empty caption stays empty.
    return notes.substr(notes.starts_with(' '));
}

std::string PlayRig::TakeMessages() {
    std::string texts;
    for (const MessageBox& box : std::exchange(display.messageBoxes, {})) texts += box.text + '\n';
    return texts;
}
