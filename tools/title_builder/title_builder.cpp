/*
 * Builds a title in memory as a tree of pages and objects and writes it to disk. TitleBuilder
 * holds the document, while the page and object builders are light handles to nodes in it, so a
 * copy of a handle changes the same node and must not be used once the title is gone. An Action is
 * a stored function that fills a feedback script; it runs when it is attached to an event, so one
 * Action can serve several events. Text comes in as UTF-8 and is converted to GBK on its way into
 * the nodes. The two Write...File methods save the tree as it stands at that moment.
 */
#include "title_builder/title_builder.h"

#include "core/util/paths.h"
#include "core/util/short_transfer.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/text/gbk.h"

namespace title_builder {

namespace {

constexpr Size kDefaultWindow{640, 480};
constexpr int32_t kWindowAtTopLeft = 1;
constexpr uint32_t kEveryGotoState = 0xFFFFFFFF;

// Says which field of a link holds the target, as this depends on the type: a title to play goes
// into titleName, a page into pageName. Types without a target of their own, such as NextPage,
// fall under the default, so the result is never null.
std::string LinkSCRIPT::*TargetOf(LinkType type) {
    switch (type) {
        case LinkType::PlayTitle: return &LinkSCRIPT::titleName;
        case LinkType::ExecuteProgram: return &LinkSCRIPT::programName;
        case LinkType::OpenAddress: return &LinkSCRIPT::wwwAddress;
        default: return &LinkSCRIPT::pageName;
    }
}

template <class Class, class SetUp = void (*)(Class&)>
Action EffectOn(
    std::string_view object, SetUp setUp = [](Class&) {}) {
    // The name is converted once, when the Action is made. setUp runs after the name has been set;
    // its default does nothing, which is enough for Appear and Erase.
    return Effect<Class>([name = Gbk(object), setUp](Class& effect) {
        effect.objectName = name;
        setUp(effect);
    });
}

// For a shape or a move, which differ in their unit.
template <class Holder>
void SetPath(Holder& holder, const std::vector<Point>& points, int32_t unitsPerPixel, bool smooth) {
    for (const Point point : points) {
        // The path is a flat list with two numbers to a point, while curveFlag has one entry to a
        // point. With 8 units per pixel, the point (12, -24) is stored as 96, -192. Both lists are
        // appended to, so the holder should start out empty.
        holder.path.insert(holder.path.end(), {point.x * unitsPerPixel, point.y * unitsPerPixel});
        holder.curveFlag.push_back(smooth);
    }
}

// Returns a function that sets both angles, in radians; 90 degrees becomes about 1.57. The angles
// are captured by value because the function outlives this call. Arc uses it as well as Pie.
auto Sector(double fromDegrees, double toDegrees) {
    return [=](ShapePIE& pie) {
        pie.startAng = AngleToRadians(fromDegrees * kOneDegree);
        pie.endAng = AngleToRadians(toDegrees * kOneDegree);
    };
}

std::unique_ptr<PageNODE> NewPage(std::string_view name) {
    auto page = std::make_unique<PageNODE>();
    page->name = Gbk(name);
    return page;
}

// Returns the path it was given, so callers can pass on the name that was really used. A failed
// write ends in an exception, never in a return value.
std::string Write(std::string path, ByteSpan bytes) {
    if (!platform::WriteWholeFile(path, bytes)) throw ShortTransfer(ShortTransfer::kWrite);
    return path;
}

}  // namespace

std::string Gbk(std::string_view utf8) {
    return platform::Utf8ToGbk(utf8);
}

// Runs both on the same feedback, the first one first. Program and Link replace what is there, so
// of two programs or two links only the second remains, while a program and a link go together.
// Neither part may be empty, as fillIn is called without a test.
Action operator+(Action first, Action second) {
    return {[first = std::move(first), second = std::move(second)](FeedbackSCRIPT& feedback) {
        first.fillIn(feedback);
        second.fillIn(feedback);
    }};
}

Action Program(std::string_view text) {
    return {[program = Gbk(text)](FeedbackSCRIPT& feedback) { feedback.programText = program; }};
}

Action Link(LinkType type, std::string_view target, int32_t gotoState) {
    return {[type, name = Gbk(target), gotoState](FeedbackSCRIPT& feedback) {
        // Each run creates a link of its own, so feedbacks filled by the same Action share
        // nothing. An earlier link in this feedback is replaced.
        LinkSCRIPT& link = *(feedback.linkScript = std::make_unique<LinkSCRIPT>());
        link.type = type;
        link.*TargetOf(type) = name;
        link.gotoState = gotoState;
    }};
}

Action Offset(std::string_view object, Point by) {
    return EffectOn<SimpleOFFSET>(object, [by](SimpleOFFSET& offset) {
        offset.offDx = by.x;
        offset.offDy = by.y;
    });
}

Action Appear(std::string_view object) {
    return EffectOn<SimpleAPPEAR>(object);
}

Action Erase(std::string_view object) {
    return EffectOn<SimpleERASE>(object);
}

Action Move(std::string_view object, std::vector<Point> path, int32_t speed) {
    return EffectOn<SimpleMOVE>(object, [path = std::move(path), speed](SimpleMOVE& move) {
        // Moves count in whole pixels, one unit each, and their points are not flagged as curved
        // here. MovePath leaves that choice to its caller.
        SetPath(move, path, 1, false);
        move.speed = speed;
    });
}

Action PlaySound(std::string_view file) {
    return {[name = Gbk(file)](FeedbackSCRIPT& feedback) {
        // An existing effect script is kept, so that effects from an earlier Action in a sum
        // survive. Only its sound is replaced.
        if (!feedback.effectScript) feedback.effectScript = std::make_unique<EffectSCRIPT>();
        feedback.effectScript->needSound = 1;
        feedback.effectScript->sound = std::make_unique<SoundSCRIPT>();
        feedback.effectScript->sound->soundFile = name;
    }};
}

// Runs the Action on a new feedback and hands over ownership, for events that hold their feedback
// in a slot of their own.
FeedbackSlot Feedback(const Action& action) {
    auto feedback = std::make_unique<FeedbackSCRIPT>();
    action.fillIn(*feedback);
    return feedback;
}

std::unique_ptr<SimpleMOVE> MovePath(const std::vector<Point>& points, bool smooth) {
    auto move = std::make_unique<SimpleMOVE>();
    SetPath(*move, points, 1, smooth);
    return move;
}

// Serves entry and exit scripts alike. It overwrites these four fields and leaves the others
// alone, so the last transition applied wins.
void Transition::ApplyTo(EnterSCRIPT& script) const {
    script.mode = mode;
    script.during = during;
    script.startTime = startTime;
    script.fade = fade;
}

// The owner takes over the new node, and the node takes over the item. The kind is passed
// separately from the item because one class can stand for two kinds, as ObjectANIMATE does for
// animations and videos.
ObjectNODE& Objects::AddNode(std::string_view name, ClassCode kind, std::unique_ptr<DrawOBJ> item) {
    ObjectNODE& node = owner_->AddChild(std::make_unique<ObjectNODE>());
    node.name = Gbk(name);
    // All bits are set, so the object belongs to every state.
    node.stateMask = kEveryGotoState;
    node.SetItem(kind, std::move(item));
    return node;
}

ObjectBuilder<ShapeRECT> Objects::Rectangle(std::string_view name, const Rect& box) {
    return Add<ShapeRECT>(name, box);
}

ObjectBuilder<ShapeRoundRECT> Objects::RoundRect(std::string_view name, const Rect& box, int32_t corner) {
    // The corner is given in pixels but stored in eighths: 12 becomes 96.
    return Add<ShapeRoundRECT>(name, box).With(
        [&](ShapeRoundRECT& shape) { shape.round = ToEighths(corner); });
}

ObjectBuilder<ShapeELLIPSE> Objects::Ellipse(std::string_view name, const Rect& box) {
    return Add<ShapeELLIPSE>(name, box);
}

ObjectBuilder<ShapePIE> Objects::Pie(std::string_view name, const Rect& box, double fromDegrees,
                                     double toDegrees) {
    return Add<ShapePIE>(name, box).With(Sector(fromDegrees, toDegrees));
}

ObjectBuilder<ShapeARC> Objects::Arc(std::string_view name, const Rect& box, double fromDegrees,
                                     double toDegrees) {
    return Add<ShapeARC>(name, box).With(Sector(fromDegrees, toDegrees));
}

ObjectBuilder<ShapeLINE> Objects::Line(std::string_view name, Point from, Point to, LineEnd end) {
    return Add<ShapeLINE>(name).With([&](ShapeLINE& line) {
        // A line is described by its two ends instead of a box. They are stored in the order
        // given, since LineEnd::AtLast tells the last from the first.
        line.SetBounds({.origin = from, .secondEnd = to});
        line.end = end;
    });
}

ObjectBuilder<ShapePolyLINE> Objects::PolyLine(std::string_view name, const std::vector<Point>& points,
                                               bool smooth) {
    // There is no box to pass, only the points. They are stored in kEighths, unlike the whole
    // pixels of a move.
    return Add<ShapePolyLINE>(name).With(
        [&](ShapePolyLINE& shape) { SetPath(shape, points, kEighths, smooth); });
}

ObjectBuilder<ShapePOLYGON> Objects::Polygon(std::string_view name, const std::vector<Point>& points,
                                             bool smooth) {
    return Add<ShapePOLYGON>(name).With(
        [&](ShapePOLYGON& shape) { SetPath(shape, points, kEighths, smooth); });
}

ObjectBuilder<ObjectFRAME> Objects::Frame(std::string_view name, const Rect& box) {
    return Add<ObjectFRAME>(name, box);
}

ObjectBuilder<ShapeBUTTON> Objects::Button(std::string_view name, const Rect& box, std::string_view caption,
                                           ButtonType type) {
    return Add<ShapeBUTTON>(name, box).With([&](ShapeBUTTON& button) {
        button.caption = Gbk(caption);
        button.buttonType = type;
    });
}

ObjectBuilder<ShapeIMAGE> Objects::Image(std::string_view name, const Rect& box, std::string_view file) {
    return Add<ShapeIMAGE>(name, box).With([&](ShapeIMAGE& image) { image.fileName = Gbk(file); });
}

ObjectBuilder<ObjectANIMATE> Objects::Animation(std::string_view name, const Rect& box,
                                                std::string_view file) {
    return Add<ObjectANIMATE>(name, box).With(
        [&](ObjectANIMATE& animation) { animation.fileName = Gbk(file); });
}

ObjectBuilder<ObjectANIMATE> Objects::Video(std::string_view name, const Rect& box, std::string_view file) {
    // Goes to AddNode directly in order to name the kind. The item is the same class that
    // Animation uses, so the type alone would not tell the two apart.
    const ObjectBuilder<ObjectANIMATE> video(
        AddNode(name, ClassCode::Video, std::make_unique<ObjectANIMATE>(box)));
    video->fileName = Gbk(file);
    return video;
}

ObjectBuilder<ObjectSOUND> Objects::Sound(std::string_view name, std::string_view file) {
    return Add<ObjectSOUND>(name).With([&](ObjectSOUND& sound) { sound.soundFile = Gbk(file); });
}

ObjectBuilder<ShapeGROUP> Objects::Group(std::string_view name) {
    return Add<ShapeGROUP>(name);
}

// The new page belongs to this page's node, not to the title's own list of pages. The result is a
// handle to the sub-page, so calls chained to it no longer affect the parent.
PageBuilder PageBuilder::SubPage(std::string_view name) const {
    return PageBuilder(node_->AddSubPage(NewPage(name)));
}

// Const because only the node changes, not the handle. The same holds for the methods below.
PageBuilder PageBuilder::Enter(const Transition& transition) const {
    transition.ApplyTo(Script().enterScript);
    return *this;
}

PageBuilder PageBuilder::Exit(const Transition& transition) const {
    transition.ApplyTo(Script().exitScript);
    return *this;
}

PageBuilder PageBuilder::OnKey(uint32_t key, const Action& action) const {
    // Adds an entry on each call, so a second action for the same key stands beside the first and
    // does not replace it. The entry is itself a feedback, which is why the action can fill it
    // directly.
    KeyboardSCRIPT& feedback = Script().keyActions.Add();
    feedback.key = key;
    action.fillIn(feedback);
    return *this;
}

PageBuilder PageBuilder::OnTime(int32_t startTime, int32_t period, const Action& action) const {
    TimeACTION& feedback = Script().timeActions.Add();
    feedback.startTime = startTime;
    feedback.period = period;
    action.fillIn(feedback);
    return *this;
}

PageBuilder PageBuilder::OnCommand(std::string_view command, const Action& action) const {
    CommandSCRIPT& feedback = Script().commandActions.Add();
    feedback.command = Gbk(command);
    action.fillIn(feedback);
    return *this;
}

// Sets the starting values, a window of 640 by 480 at the top left without a caption; later calls
// of Window and Caption replace them.
TitleBuilder::TitleBuilder() {
    Script().windowsStyle.hasCaption = 0;
    Script().windowsStyle.posInScreen = kWindowAtTopLeft;
    Window(kDefaultWindow);
}

TitleBuilder& TitleBuilder::Window(Size size) {
    Script().windowsStyle.initCX = size.width;
    Script().windowsStyle.initCY = size.height;
    return *this;
}

TitleBuilder& TitleBuilder::Caption(std::string_view text) {
    // A text alone would not turn on the caption that the constructor turned off. The text itself
    // goes both to the window's style and to the title.
    Script().windowsStyle.hasCaption = 1;
    Script().windowsStyle.captionStr = Script().titleCaption = Gbk(text);
    return *this;
}

TitleBuilder& TitleBuilder::GlobalScript(std::string_view text) {
    // Replaces any earlier script, so a caller with several parts has to join them first.
    document_.globalScript = Gbk(text);
    return *this;
}

TitleBuilder& TitleBuilder::MenuItem(int32_t level, std::string_view text, const Action& action,
                                     uint32_t hotKey) {
    MenuITEM& item = Script().menus.Add();
    item.level = level;
    item.string = Gbk(text);
    item.hotKey = hotKey;
    // An entry that only opens a menu has no action, and calling an empty function would fail.
    if (action.fillIn) action.fillIn(item.feedback);
    return *this;
}

TitleBuilder& TitleBuilder::MenuSeparator(int32_t level) {
    MenuITEM& item = Script().menus.Add();
    item.level = level;
    // The id of -1 marks the entry as a separator; it gets neither text nor action.
    item.id = -1;
    return *this;
}

PageBuilder TitleBuilder::Page(std::string_view name) {
    // Pages are added at the end, so they keep the order of the calls.
    return PageBuilder(*document_.pages.AddTail(NewPage(name)));
}

std::string TitleBuilder::WriteRuntimeFile(std::string_view hostPath) {
    return Write(platform::SystemPath(hostPath), Save().AsRuntimeFile());
}

std::string TitleBuilder::WriteContentFile(std::string_view hostPath) {
    // Saved once for both files, so that the index matches the content.
    const TitleFiles files = Save();
    std::string path = Write(platform::SystemPath(hostPath), files.content);
    // The index goes beside the content under the same name, with "tour.dat" leading to
    // "tour.idx", so hostPath itself must not end in ".idx". If this write throws, the content
    // file has already been written.
    Write(utilChangeExt(path, ".idx"), files.index);
    return path;
}

}  // namespace title_builder
