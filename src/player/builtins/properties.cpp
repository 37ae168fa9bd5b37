// Built-ins that read and change an object: its properties, its place, and the nodes of a polygon.
#include "model/shapes/polyline.h"
#include "player/builtins/families.h"

namespace {

int32_t RGB(int32_t red, int32_t green, int32_t blue) {
    return static_cast<int32_t>(platform::Color(red, green, blue).Bgr());
}

// Adds 1 to the child's index, so the result can be handed back as an object number to
// sysFindObject, which takes the 1 off again. It is 0 while no window is bound.
int32_t ObjectNo(BuiltinHost& host, std::string_view name) {
    const PlayerBinding* binding = BindingOf(host);
    return binding ? binding->page->node.IndexOfChild(binding->page->node.FindChild(name)) + 1 : 0;
}

// The script gets the SetResult as a number. An object that is not found, and a value that is
// neither integer, double nor string, both give the code of NoSuchProperty, because result starts
// with it.
int32_t SetProp(BuiltinHost& host, const VALUE& object, std::string_view name, const VALUE& value,
                bool redraw) {
    const SharedNode node = sysFindObject(host, object);
    SetResult result = SetResult::NoSuchProperty;
    if (!node) return static_cast<int32_t>(result);
    sysChangeObject(host, *node, redraw, [&] {
        DrawOBJ& shape = node->GetDrawOBJ();
        if (value.IsInteger()) result = shape.SetPropInt(name, value.Integer());
        if (value.IsDouble()) result = shape.SetPropDouble(name, value.Double());
        if (value.IsString()) result = shape.SetPropString(name, value.Text());
        // Runs inside the callback, before sysChangeObject learns from the returned flag whether
        // anything changed. A property that is refused or already has the value leaves the
        // geometry alone.
        if (result == SetResult::Changed) shape.OnGeometryChanged();
        return result == SetResult::Changed;
    });
    return static_cast<int32_t>(result);
}

// The type of the receiving variable, not that of the property, picks the getter. When the getter
// has no value for that name, the variable keeps what it held and the result is false.
bool GetProp(BuiltinHost& host, const VALUE& object, std::string_view name, const VarReference& variable) {
    const SharedNode node = sysFindObject(host, object);
    if (!node) return false;
    const auto store = [&](auto value) {
        if (value) variable.Store(std::move(*value));
        return value.has_value();
    };
    const DrawOBJ& shape = node->GetDrawOBJ();
    if (IsIntegerType(variable.Type())) return store(shape.GetPropInt(name));
    if (IsDoubleType(variable.Type())) return store(shape.GetPropDouble(name));
    return IsStringType(variable.Type()) && store(shape.GetPropString(name));
}

bool GetCenterPos(BuiltinHost& host, const VALUE& object, const VarReference& x, const VarReference& y) {
    const SharedNode node = sysFindObject(host, object);
    if (!node) return false;
    const Point center = node->Bounds().Center();
    x.Store(center.x);
    y.Store(center.y);
    return true;
}

bool SetCenterPos(BuiltinHost& host, const VALUE& object, int32_t x, int32_t y, bool redraw) {
    const SharedNode node = sysFindObject(host, object);
    if (!node) return false;
    // Has to be taken before the move. The area shown as changed joins the old and the new place,
    // or the old picture would stay behind.
    const Rect before = node->GetDrawRect();
    // Moves by the difference of the centres: from (100, 50) to (130, 40) is an offset of (30,
    // -10).
    node->Offset(Point{x, y} - node->Bounds().Center());
    node->GetDrawOBJ().OnGeometryChanged();
    sysShowChange(host, before.United(node->GetDrawRect()), redraw);
    return true;
}

void UpdateChange(BuiltinHost& host) {
    // The exchange empties changeRect before RedrawRect is entered, so each gathered area is
    // redrawn once and later changes start from an empty rectangle.
    if (PlayerBinding* binding = BindingOf(host))
        binding->window.RedrawRect(std::exchange(binding->changeRect, {}));
}

int32_t PolyNodeCount(BuiltinHost& host, const VALUE& object) {
    const SharedNode node = sysFindObject(host, object);
    const auto* line = node ? node->object->ItemAs<ShapePolyLINE>() : nullptr;
    return line ? static_cast<int32_t>(line->PointCount()) : 0;
}

// One vertex of a polyline or polygon, where it is stored.
struct PolyNode {
    // Nothing when the object has no vertex of that number (from 1).
    static std::optional<PolyNode> Find(BuiltinHost& host, const VALUE& object, int32_t number) {
        // This test also covers an object that is missing or no polyline: its count is 0, so every
        // number from 1 up is refused, and the pointers used below are not null.
        if (number < 1 || number > PolyNodeCount(host, object)) return std::nullopt;
        const SharedNode node = sysFindObject(host, object);
        ShapePolyLINE& line = *node->object->ItemAs<ShapePolyLINE>();
        // The flag list may be shorter than the list of points. It must be brought to the same
        // length before the iterators are taken, since resizing can invalidate them.
        line.curveFlag.resize(line.PointCount());
        // The path holds two integers per vertex and the flags one: vertex 3 starts at path index
        // 4 and has flag index 2.
        return PolyNode{node, line, line.path.begin() + 2 * (number - 1),
                        line.curveFlag.begin() + (number - 1)};
    }

    // This share keeps the node alive for as long as the reference and the iterators below are in
    // use.
    SharedNode node;
    ShapePolyLINE& line;
    IntList::iterator place;  // x, then y, in eighths
    IntList::iterator curve;
};

// Finds the vertex, then lets `edit` change it within sysChangeObject, always reporting a change.
// The iterators in the vertex hold for one edit only, as inserting or erasing makes them stale.
template <class Edit>
bool EditPolyNode(BuiltinHost& host, const VALUE& object, int32_t number, bool redraw, Edit edit) {
    const std::optional<PolyNode> vertex = PolyNode::Find(host, object, number);
    if (!vertex) return false;
    sysChangeObject(host, *vertex->node, redraw, [&] {
        edit(*vertex);
        return true;
    });
    return true;
}

bool GetPolyNode(BuiltinHost& host, const VALUE& object, int32_t number, const VarReference& x,
                 const VarReference& y, const VarReference& curve) {
    const std::optional<PolyNode> vertex = PolyNode::Find(host, object, number);
    if (!vertex) return false;
    // Rounds down for negative places too: 20 eighths give 2, and -3 eighths give -1 rather than
    // 0.
    x.Store(Wrap32(FloorDiv(vertex->place[0], kEighths)));
    y.Store(Wrap32(FloorDiv(vertex->place[1], kEighths)));
    curve.Store(*vertex->curve);
    return true;
}

bool SetPolyNode(BuiltinHost& host, const VALUE& object, int32_t number, int32_t x, int32_t y, bool curve,
                 bool redraw) {
    return EditPolyNode(host, object, number, redraw, [&](const PolyNode& vertex) {
        vertex.place[0] = ToEighths(x);
        vertex.place[1] = ToEighths(y);
        *vertex.curve = curve;
    });
}

bool DeletePolyNode(BuiltinHost& host, const VALUE& object, int32_t number, bool redraw) {
    return EditPolyNode(host, object, number, redraw, [](const PolyNode& vertex) {
        // Takes out x and y together, then the matching flag, so that both lists still agree on
        // the vertex numbers.
        vertex.line.path.erase(vertex.place, vertex.place + 2);
        vertex.line.curveFlag.erase(vertex.curve);
    });
}

// The new vertex goes in front of the one with that number and takes over its number. As the
// vertex must exist, a line of 4 accepts 1 to 4, and an empty one accepts none.
bool InsertPolyNode(BuiltinHost& host, const VALUE& object, int32_t number, int32_t x, int32_t y, bool curve,
                    bool redraw) {
    return EditPolyNode(host, object, number, redraw, [&](const PolyNode& vertex) {
        vertex.line.path.insert(vertex.place, {ToEighths(x), ToEighths(y)});
        vertex.line.curveFlag.insert(vertex.curve, curve);
    });
}

}  // namespace

// Each row ties a function to its number and name. The gap from 73 to 76 belongs to TextBuiltins.
BuiltinRows PropertyBuiltins() {
    return {
        BuiltinRow<RGB>(67, "RGB"),
        BuiltinRow<ObjectNo>(68, "ObjectNo"),
        BuiltinRow<SetProp>(69, "SetProp"),
        BuiltinRow<GetProp>(70, "GetProp"),
        BuiltinRow<GetCenterPos>(71, "GetCenterPos"),
        BuiltinRow<SetCenterPos>(72, "SetCenterPos"),
        BuiltinRow<UpdateChange>(77, "UpdateChange"),
        BuiltinRow<PolyNodeCount>(78, "PolyNodeCount"),
        BuiltinRow<GetPolyNode>(79, "GetPolyNode"),
        BuiltinRow<SetPolyNode>(80, "SetPolyNode"),
        BuiltinRow<DeletePolyNode>(81, "DeletePolyNode"),
        BuiltinRow<InsertPolyNode>(82, "InsertPolyNode"),
    };
}
