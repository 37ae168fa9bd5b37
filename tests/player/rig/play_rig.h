// Plays a title in the whole application, on the headless display and its virtual clock.
//
//     PlayRig rig;
//     rig.title.Page("A").Rectangle("box", {10, 10, 50, 50}).OnPress(Note("hit") + Link(LinkType::NextPage));
//     rig.title.Page("B");
//     rig.Start();
//     rig.Click({20, 20});
//     EXPECT_EQ(rig.Pages(), "B");
//     EXPECT_EQ(rig.TakeNotes(), "hit");
//
// Points are client pixels of the main window. Each input is handled before its call returns.
#pragma once

#include "app/application.h"
#include "platform/ui/headless/headless_display.h"
#include "player/frame/play_frame.h"
#include "support/files.h"
#include "title_builder/title_builder.h"

// A program that leaves this note for TakeNotes. Scripts do it with Say(text) and SayNumber(number).
title_builder::Action Note(std::string_view text);

class PlayRig {
public:
    // Writes `title` into `folder` and plays it.
    void Start();
    // Gives a title the global functions Say and SayNumber, and writes it into `folder`. The name's
    // extension chooses the kind of file. Gives the host's path.
    std::string Write(title_builder::TitleBuilder& other, std::string_view fileName) const;
    // Plays a file. Throws when the program does not start.
    void StartFile(std::string_view hostPath);

    // Lets the title play on. False when the program has ended.
    bool Wait(uint32_t milliseconds);

    void MoveTo(Point point);
    void Press(Point point, platform::VirtualKey button = platform::VK_LBUTTON);
    void Release(platform::VirtualKey button = platform::VK_LBUTTON);
    // Never the second half of a double click: that time passes first, if need be.
    void Click(Point point, platform::VirtualKey button = platform::VK_LBUTTON);
    void DoubleClick(Point point);
    void Key(int virtualKey);
    // Throws when there is no such item.
    void ChooseMenuItem(std::string_view text);

    PlayFRAME& Window() const { return *app.MainWindow(); }
    bool Ended() const { return !Window().Exists(); }
    // The tree of shown pages, such as "A(Sub,Popup)".
    std::string Pages() const { return PagesOf(Window()); }
    static std::string PagesOf(const PlayFRAME& window);
    // Of an object on the topmost page that has one of that name; null while it is not playing.
    SharedNode Node(std::string_view name) const;
    Point CenterOf(std::string_view name) const;

    platform::Color Pixel(Point point) const;
    // The client area.
    platform::Bitmap Picture() const;
    // What scripts have said since the last call, with blanks between. It travels in the window's caption.
    std::string TakeNotes();
    // The texts of the message boxes shown since the last call, each ended by a new line.
    std::string TakeMessages();

    TempFolder folder;
    platform::HeadlessDisplay display;
    title_builder::TitleBuilder title;
    VelmoraApp app;

private:
    void Settle();

    std::optional<Point> lastClick_;
};
