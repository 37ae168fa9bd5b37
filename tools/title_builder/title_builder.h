// Makes titles in code, for tests and for the sample title. Texts are UTF-8, places are pixels, and
// times are tenths of a second.
//
//     using namespace title_builder;
//     TitleBuilder title;
//     auto start = title.Page("Start");
//     start.Rectangle("box", {20, 20, 120, 100}).Brush(kRed).OnPress(Link(LinkType::NextPage));
//     title.Page("End").Enter({.mode = 1, .during = 5}).OnKey('Q', Program("ExitPlaying()"));
//     title.WriteRuntimeFile("demo.kxr");
//
// Whatever has no method here is a plain field away: `box->penLineType`, `box.Script().cursorIndex`,
// `start.Script().navigation`, `title.Script().imageDir`. Texts put there go through Gbk().
#pragma once

#include <concepts>
#include <functional>

#include "model/document/title_writer.h"
#include "model/shapes/bevel_frame.h"
#include "model/shapes/button.h"
#include "model/shapes/group.h"
#include "model/shapes/line.h"
#include "model/shapes/pie.h"
#include "model/shapes/polyline.h"
#include "model/shapes/sound_object.h"

namespace title_builder {

using platform::Color;

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};

std::string Gbk(std::string_view utf8);

// ---- Actions. Each fills in part of a feedback; join them with +.

struct Action {
    std::function<void(FeedbackSCRIPT&)> fillIn;
};
Action operator+(Action first, Action second);

Action Program(std::string_view text);
// The target is the page, title, program or address, as the type has it.
Action Link(LinkType type, std::string_view target = {}, int32_t gotoState = 0);
Action Offset(std::string_view object, Point by);
Action Appear(std::string_view object);
Action Erase(std::string_view object);
Action Move(std::string_view object, std::vector<Point> path, int32_t speed);
Action PlaySound(std::string_view file);

// Any simple effect: Effect<SimpleDELAY>([](auto& delay) { delay.delayTime = 5; }).
template <class Class, class SetUp>
Action Effect(SetUp setUp) {
    return {[setUp](FeedbackSCRIPT& feedback) {
        if (!feedback.effectScript) feedback.effectScript = std::make_unique<EffectSCRIPT>();
        setUp(feedback.effectScript->Add<Class>());
    }};
}

// For the fields that hold a feedback or a path.
FeedbackSlot Feedback(const Action& action);
std::unique_ptr<SimpleMOVE> MovePath(const std::vector<Point>& points, bool smooth = false);

struct Transition {
    int32_t mode = 0;
    int32_t during = 0;
    int32_t startTime = 0;
    bool fade = false;

    void ApplyTo(EnterSCRIPT& script) const;
};

// ---- Objects

template <class Shape>
class ObjectBuilder;

// Adds objects to a page or a group, each on top of those before.
class Objects {
public:
    explicit Objects(LayoutOBJECT& owner) : owner_(&owner) {}

    // Of any class, made from these arguments: Add<ShapeTxtFRAME>("story", Rect{0, 0, 200, 80}).
    template <class Shape, class... Arguments>
    ObjectBuilder<Shape> Add(std::string_view name, Arguments&&... arguments) {
        auto shape = std::make_unique<Shape>(std::forward<Arguments>(arguments)...);
        return ObjectBuilder<Shape>(AddNode(name, Shape::kClassCode, std::move(shape)));
    }

    ObjectBuilder<ShapeRECT> Rectangle(std::string_view name, const Rect& box);
    ObjectBuilder<ShapeRoundRECT> RoundRect(std::string_view name, const Rect& box, int32_t corner);
    ObjectBuilder<ShapeELLIPSE> Ellipse(std::string_view name, const Rect& box);
    ObjectBuilder<ShapePIE> Pie(std::string_view name, const Rect& box, double fromDegrees, double toDegrees);
    ObjectBuilder<ShapeARC> Arc(std::string_view name, const Rect& box, double fromDegrees, double toDegrees);
    ObjectBuilder<ShapeLINE> Line(std::string_view name, Point from, Point to, LineEnd end = LineEnd::None);
    ObjectBuilder<ShapePolyLINE> PolyLine(std::string_view name, const std::vector<Point>& points,
                                          bool smooth = false);
    ObjectBuilder<ShapePOLYGON> Polygon(std::string_view name, const std::vector<Point>& points,
                                        bool smooth = false);
    ObjectBuilder<ObjectFRAME> Frame(std::string_view name, const Rect& box);
    ObjectBuilder<ShapeBUTTON> Button(std::string_view name, const Rect& box, std::string_view caption,
                                      ButtonType type = ButtonType::Push);
    ObjectBuilder<ShapeIMAGE> Image(std::string_view name, const Rect& box, std::string_view file);
    ObjectBuilder<ObjectANIMATE> Animation(std::string_view name, const Rect& box, std::string_view file);
    ObjectBuilder<ObjectANIMATE> Video(std::string_view name, const Rect& box, std::string_view file);
    ObjectBuilder<ObjectSOUND> Sound(std::string_view name, std::string_view file);
    // Its Members() take the objects.
    ObjectBuilder<ShapeGROUP> Group(std::string_view name);

private:
    ObjectNODE& AddNode(std::string_view name, ClassCode kind, std::unique_ptr<DrawOBJ> item);

    LayoutOBJECT* owner_;
};

// A handle on one object, which is shown in every goto state unless told otherwise.
template <class Shape>
class ObjectBuilder {
public:
    explicit ObjectBuilder(ObjectNODE& node) : node_(&node) {}

    ObjectNODE& Node() const { return *node_; }
    ObjectSCRIPT& Script() const { return node_->script; }
    Shape& operator*() const { return static_cast<Shape&>(*node_->GetDrawOBJ()); }
    Shape* operator->() const { return &**this; }
    Objects Members() const { return Objects(*node_); }

    // Changes the shape in the midst of a chain: With([](ShapePIE& pie) { ... }).
    ObjectBuilder With(std::invocable<Shape&> auto change) const {
        change(**this);
        return *this;
    }

    ObjectBuilder Pen(Color color, int32_t lineType = 1) const {
        (*this)->SetPenColor(color.Bgr());
        (*this)->SetPenLineType(lineType);
        return *this;
    }
    ObjectBuilder NoPen() const { return Pen({}, 0); }
    ObjectBuilder Brush(Color color) const {
        (*this)->SetBrushColor1(color.Bgr());
        return *this;
    }
    ObjectBuilder Fill(FillKind kind, Color first = {}, Color second = {}) const {
        (*this)->GetFill()->type = kind;
        (*this)->SetBrushColor2(second.Bgr());
        return Brush(first);
    }

    ObjectBuilder ShownIn(std::initializer_list<int> gotoStates) const {
        node_->stateMask = 0;
        for (const int state : gotoStates) node_->stateMask |= 1u << state;
        return *this;
    }
    ObjectBuilder Enter(const Transition& transition) const {
        transition.ApplyTo(Script().enterScript);
        return *this;
    }
    ObjectBuilder Exit(const Transition& transition) const {
        transition.ApplyTo(Script().exitScript);
        return *this;
    }

    ObjectBuilder On(FeedbackSlot ObjectSCRIPT::*event, const Action& action) const {
        Script().*event = Feedback(action);
        return *this;
    }
    ObjectBuilder Cursor(int32_t index) const {
        Script().cursorIndex = index;
        return *this;
    }
    ObjectBuilder OnPress(const Action& action) const { return On(&ObjectSCRIPT::lbDown, action); }
    ObjectBuilder OnRelease(const Action& action) const { return On(&ObjectSCRIPT::lbUp, action); }

private:
    ObjectNODE* node_;
};

// ---- Pages and the title

class PageBuilder : public Objects {
public:
    explicit PageBuilder(PageNODE& node) : Objects(node), node_(&node) {}

    PageNODE& Node() const { return *node_; }
    PageSCRIPT& Script() const { return node_->GetItem(); }

    PageBuilder SubPage(std::string_view name) const;

    PageBuilder Enter(const Transition& transition) const;
    PageBuilder Exit(const Transition& transition) const;
    // On the key's release; `key` may carry the bits of KeyboardSCRIPT.
    PageBuilder OnKey(uint32_t key, const Action& action) const;
    PageBuilder OnTime(int32_t startTime, int32_t period, const Action& action) const;
    PageBuilder OnCommand(std::string_view command, const Action& action) const;

private:
    PageNODE* node_;
};

class TitleBuilder {
public:
    // With a window of 640 x 480 without caption at the top left, so that client pixels are the screen's.
    TitleBuilder();

    VelmoraDoc& Document() { return document_; }
    TitleSCRIPT& Script() { return document_.titleScript; }

    TitleBuilder& Window(Size size);
    TitleBuilder& Caption(std::string_view text);
    TitleBuilder& GlobalScript(std::string_view text);
    // Level 0 is on the menu bar; deeper items belong to the last one before them of the level above.
    TitleBuilder& MenuItem(int32_t level, std::string_view text, const Action& action = {},
                           uint32_t hotKey = 0);
    TitleBuilder& MenuSeparator(int32_t level);

    PageBuilder Page(std::string_view name);

    TitleFiles Save() { return SaveTitle(document_); }

    // These take a host path and give the system's. They throw when the file cannot be written.
    std::string WriteRuntimeFile(std::string_view hostPath);
    // The index file goes beside it.
    std::string WriteContentFile(std::string_view hostPath);

private:
    VelmoraDoc document_;
};

}  // namespace title_builder
