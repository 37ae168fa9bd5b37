/*
 * Ties the fields of the fill classes to property names, and derives from a fill the copy that
 * draws its mask.
 */
#include "draw/fill/fill.h"

const PropertyTable& GraphFillCELL::GetPropTable() const {
    // Built at the first call and shared by all objects, as it holds pointers to members and no
    // values.
    static const PropertyTable table = {
        {"Flag", &GraphFillCELL::flag},
        {"RowOffset", &GraphFillCELL::rowOffset},
        {"ColOffset", &GraphFillCELL::colOffset},
        {"OX", &GraphFillCELL::ox},
        {"OY", &GraphFillCELL::oy},
        {"W", &GraphFillCELL::w},
        {"H", &GraphFillCELL::h},
    };
    return table;
}

const PropertyTable& CustomColorStruct::GetPropTable() const {
    static const PropertyTable table = {
        {"Pos", &CustomColorStruct::pos},
        {"Color", &CustomColorStruct::color},
    };
    return table;
}

const PropertyTable& FillSTRUCT::GetPropTable() const {
    static const PropertyTable table = {
        {"Type", &FillSTRUCT::type},
        {"WriteMode", &FillSTRUCT::writeMode},
        {"PatternNo", &FillSTRUCT::patternNo},
        {"Cell", &FillSTRUCT::cell},
        {"ImageType", &FillSTRUCT::imageType},
        {"Name", &FillSTRUCT::name},
        {"CustomColor", &FillSTRUCT::customColor},
        {"Angle", &FillSTRUCT::angle},
        {"OX", &FillSTRUCT::ox},
        {"OY", &FillSTRUCT::oy},
    };
    return table;
}

// A kind that is no fill paints nothing, and so needs no mask: a solid mask would show as a black box.
bool FillSTRUCT::NeedsBitmaps() const {
    // The range rests on the order of FillKind, 3 to 8; numbers outside it, such as 9 or -1, need
    // no bitmaps.
    return type >= FillKind::Picture && type <= FillKind::SolidToo;
}

std::unique_ptr<FillSTRUCT> FillSTRUCT::CloneForMask(const FillSTRUCT* fill) {
    if (!fill) return nullptr;
    std::unique_ptr<FillSTRUCT> clone = CopyOfObject(*fill);
    // Solid and Pattern stay as they are, and so does an unknown number, for which fillDrawArea
    // finds no renderer.
    if (clone->NeedsBitmaps()) clone->type = FillKind::Solid;
    return clone;
}

void InstallFillClasses() {
    ScriptBASE::InstallClass<GraphFillCELL>();
    ScriptBASE::InstallClass<CustomColorStruct>();
    ScriptBASE::InstallClass<FillSTRUCT>();
}
