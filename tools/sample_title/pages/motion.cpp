// Moves along paths, flashes, a time action, sub-pages and a pop-up.
#include <cmath>
#include <numbers>

#include "platform/ui/keys.h"
#include "sample_title/tour.h"

namespace sample_title {
namespace {

// Shows what can move on a page: a comet and a balloon on paths, a clock driven by a timer,
// flashing stars, and sub-pages that replace a panel or pop up. Paths, flashes and page changes
// are effects and links that name their target, while the clock alone needs this script. SetHand
// moves only the far end of a line, so the near end has to lie at the centre of "dial" already.
// Int(0.5 + value) rounds to the nearest unit, and the cosine is subtracted because y grows
// downwards.
constexpr std::string_view kScript = R"(
PUBLIC FUNCTION SetHand(hand$, turns, length)
  GetCenterPos("dial", x%, y%)
  SetProp(hand, "_X2", x + Int(0.5 + length * Sin(2 * PI * turns)), FALSE)
  SetProp(hand, "_Y2", y - Int(0.5 + length * Cos(2 * PI * turns)), FALSE)
END FUNCTION
)";

void AddPaths(PageBuilder page) {
    constexpr int32_t kDriftSpeed = 40, kRunSpeed = 380, kRepeat = 2;
    const Rect room = Card(page, Cell(0, 0, 4, 3), {"Moves along paths", "沿路径运动"});
    const Rect sky = Top(room, 139);
    const auto at = [&](int32_t x, int32_t y) { return sky.TopLeft() + Point{x, y}; };
    page.Rectangle({}, sky).NoPen().Fill(FillKind::Linear, kSlate, kNavy)->GetFill()->angle = 90 * kOneDegree;

    const std::vector<Point> loop{at(20, 116), at(150, 130), at(250, 70), at(175, 0),
                                  at(100, 70), at(200, 130), at(326, 116)};
    page.PolyLine({}, loop, true).Pen(kMuted);
    // Starts on the first point of the loop, so that it does not jump when the move begins. The
    // balloon is placed on its path in the same way.
    page.Ellipse("comet", Around(loop.front(), {16, 16})).NoPen().Brush(kGold);

    const std::vector<Point> drift{at(50, 44), at(130, 90), at(220, 10), at(300, 56)};
    HoldSCRIPT& hold = Balloon(page, "balloon", Around(drift.front(), {42, 56})).Script().holdScript;
    hold.movePath = MovePath(drift, true);
    hold.movePath->speed = kDriftSpeed;
    hold.movePath->times = 0;  // without end

    const Rect controls = Bottom(room, kControlHeight);
    FlatButton(page, "go", Column(controls, 0, 3), {"Go", "出发"}, Effect<SimpleMOVE>([=](SimpleMOVE& move) {
                   // Copy comes first, because a path has a speed and a repeat count of its own,
                   // as the balloon's shows; the values set below must stand.
                   move.Copy(*MovePath(loop, true));
                   move.objectName = "comet";
                   move.speed = kRunSpeed;
                   move.times = kRepeat;  // there and back
               }));
}

void AddClock(PageBuilder page) {
    constexpr int kHours = 12;
    constexpr int32_t kRadius = 66, kMarkRadius = 56, kEverySecond = 10;
    const Rect room = Card(page, Cell(4, 0, 2, 3), {"Time actions", "定时动作"});
    const Point center = Top(room, 139).Center();
    page.Ellipse("dial", Around(center, {2 * kRadius, 2 * kRadius})).NoPen().Brush(kPaper);
    for (int hour = 0; hour < kHours; ++hour) {
        const double angle = 2 * std::numbers::pi * hour / kHours;
        // Rounding comes before the cut to an integer, or 56 * sin(30°), which may come out just
        // below 28, would become 27. Hour 1 gives (28, 48). Hour 0 gives (0, 56), which is the
        // bottom of the dial; this does no harm, since the marks are symmetrical and every third
        // one is dark.
        const Point mark{Truncate32(std::round(kMarkRadius * std::sin(angle))),
                         Truncate32(std::round(kMarkRadius * std::cos(angle)))};
        Block(page, {}, Around(center + mark, {4, 4}), hour % 3 ? kMist : kNavy);
    }
    // The hands have no length until the first timer action gives them their far ends. The order
    // sets what lies on top: seconds over minutes over hours, and the hub over all three.
    page.Line("hours", center, center).Pen(kNavy, 4);
    page.Line("minutes", center, center).Pen(kNavy, 2);
    page.Line("seconds", center, center).Pen(kCoral);
    page.Ellipse({}, Around(center, {9, 9})).NoPen().Brush(kCoral);
    Label(page, Bottom(room, 19), "Once a second 每秒一次", kCaption);
    // Turns are fractions of a full circle from twelve o'clock. At 15:30:00 the hour hand gets (15
    // + 30 / 60) / 12 = 1.29 turns, the same direction as 0.29, so a 24-hour value needs no
    // reduction. The lengths stay inside the marks at 56, and one UpdateChange shows the three
    // hands together.
    page.OnTime(0, kEverySecond, Program(R"(
seconds = GetSecond()
minutes = GetMinute() + seconds / 60
SetHand("hours", (GetHour() + minutes / 60) / 12, 32)
SetHand("minutes", minutes / 60, 48)
SetHand("seconds", seconds / 60, 52)
UpdateChange())"));
}

void AddFlashes(PageBuilder page) {
    constexpr Phrase kModes[] = {{"Blink", "闪烁"}, {"Invert", "反色"}, {"Sparkle", "星光"}};
    constexpr Color kColors[] = {kCoral, kTeal, kGold};
    const Rect room = Card(page, Cell(0, 3, 2, 3), {"Flashes", "闪烁"});
    // The index is also the flash mode handed to the player, so the order of kModes matters and
    // must not be changed for looks.
    for (int mode = 0; mode < std::ssize(kModes); ++mode) {
        const Rect line = Row(room, mode, std::size(kModes));
        const std::string name(kModes[mode].english);
        const Point center{line.left + 22, line.Center().y};
        page.Polygon(name + " star", StarPoints(center + Point{0, 2}, 20)).NoPen().Brush(kColors[mode]);
        FlatButton(page, name,
                   {line.left + 56, center.y - kControlHeight / 2, line.right, center.y + kControlHeight / 2},
                   kModes[mode], Effect<SimpleFLASH>([=](SimpleFLASH& flash) {
                       // The lambda holds its own copies of name and mode, so it does not depend
                       // on variables that end with this pass of the loop.
                       flash.objectName = name + " star";
                       flash.mode = mode;
                       flash.flashColor = kCoral.Bgr();
                   }));
    }
}

struct Season {
    Phrase name;
    Color color;
    std::string_view verse, translation;
};
constexpr Season kSeasons[] = {
    {{"Spring", "春"}, kTeal, "春眠不觉晓", "Asleep in spring, I missed the dawn"},
    {{"Summer", "夏"}, kCoral, "映日荷花别样红", "Lotus in the sun, a red like no other"},
    {{"Autumn", "秋"}, kSlate, "月落乌啼霜满天", "Moonset, crows, a sky full of frost"},
};

// Takes Objects, so the same panel can be drawn on the page itself and on a sub-page.
void AddSeason(Objects page, const Rect& box, const Season& season) {
    constexpr Type kLight{.ink = kWhite, .alignment = LineAlignment::Centred};
    Story story;
    Say(story, CjkFont(kHei, season.verse), kLight).Size(26);
    Say(story, season.translation, kLight);
    TextBlock(page, box, story).Fill(FillKind::Solid, season.color)->frameInfo.marginTop = 24;
}

void AddPopUp(PageBuilder popUp) {
    constexpr int32_t kZoom = 51;
    popUp.Enter({.mode = kZoom, .during = 3}).Exit({.mode = kZoom, .during = 2});
    // Escape returns to the page below, just as the close button does.
    popUp.OnKey(platform::VK_ESCAPE, Link(LinkType::Return)).Script().navigation = 0;
    const Rect box = Around(kContent.Center(), {320, 170}), inside = box.Inflated(-22, -22);
    popUp.Rectangle({}, box).Pen(kGold, 2).Brush(kNavy);
    Label(popUp, Top(inside, 26), Strong("A pop-up  " + Colored(kGold, "弹出页")),
          {.size = 20, .ink = kWhite});
    Label(popUp, Top(inside, 44).Moved({0, 38}), "The page below goes on playing.\n下面的页面仍在继续播放。",
          {.ink = kMist});
    // FlatButton gets an empty program because MakeClickable supplies the real action, together
    // with a hover colour of its own.
    MakeClickable(FlatButton(popUp, "close", Column(Bottom(inside, kControlHeight), 2, 3), {"Close", "关闭"},
                             Program({})),
                  kCoral, Link(LinkType::Return));
}

void AddSubPages(PageBuilder page) {
    constexpr int32_t kWipe = 2;
    constexpr int kPlaces = std::size(kSeasons);
    const Rect room = Card(page, Cell(2, 3, 4, 3), {"Sub-pages and pop-ups", "子页与弹出页"});
    const Rect panel{room.left, room.top + kControlHeight + 4, room.right, room.bottom - kControlHeight - 10};
    // The page itself carries the first season, so that the panel is not empty before a tab is
    // chosen.
    AddSeason(page, panel, kSeasons[0]);
    for (int index = 0; const Season& season : kSeasons) {
        const TextFrame tab =
            Plate(page, season.name.english, Column(Top(room, kControlHeight), index++, kPlaces, 4),
                  Both(season.name), {.alignment = LineAlignment::Centred}, kPaper);
        // The link finds its sub-page by name, so the English name must be the same here and in
        // SubPage below, and no two seasons may share one. A link may be made before its target
        // exists, as with the pop-up.
        MakeClickable(tab, kGold, Link(LinkType::SelectSubPage, season.name.english));
        const PageBuilder subPage = page.SubPage(season.name.english).Enter({.mode = kWipe, .during = 4});
        subPage.Script().background = 1;
        AddSeason(subPage, panel, season);
    }
    FlatButton(page, "pop up", Column(Bottom(room, kControlHeight), 0, kPlaces, 4), {"Pop up", "弹出"},
               Link(LinkType::PopupPage, "Pop-up"));
    // Must have the same name as the link of the button above.
    AddPopUp(page.SubPage("Pop-up"));
}

void FillIn(PageBuilder page) {
    AddPaths(page);
    AddClock(page);
    AddFlashes(page);
    AddSubPages(page);
}

}  // namespace

Chapter MotionChapter() {
    return {{"Motion", "运动"}, {"Paths, timers and pop-ups", "路径、定时与弹出页"}, FillIn, kScript};
}

}  // namespace sample_title
