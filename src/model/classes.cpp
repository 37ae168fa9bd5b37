/*
 * Registers the model's classes with the object factory and maps a ClassCode to a name, a
 * localized name and a picture. The two halves are independent: InstallModelClasses fills the
 * factory, while the classInfo functions search a constant table through FindClassInfo and need no
 * installation first. The lists are kept by hand and differ: TextFrame has a table entry, for
 * example, but is not installed here.
 */
#include "model/classes.h"

#include <algorithm>

#include "core/util/texts.h"
#include "model/shapes/bevel_frame.h"
#include "model/shapes/button.h"
#include "model/shapes/group.h"
#include "model/shapes/line.h"
#include "model/shapes/pie.h"
#include "model/shapes/polyline.h"
#include "model/shapes/sound_object.h"
#include "model/title/title_script.h"
#include "platform/resources/resource_library.h"

namespace {

struct ClassInfo {
    ClassCode code;
    std::string_view name;
    // Names both the string and the bitmap; 0 where the entry gives no id.
    int resourceId = 0;
};

constexpr int kUnknownObjectId = 160;

// An entry without a number is still an entry: classInfoImageId gives 0 for SoundScript, not 160.
constexpr ClassInfo kClassInfos[] = {
    {ClassCode::Base, "ScriptBASE"},
    {ClassCode::WindowStyle, "WindowSTYLE"},
    {ClassCode::SoundScript, "SoundSCRIPT"},
    {ClassCode::MotionScript, "MotionSCRIPT"},
    {ClassCode::EnterScript, "EnterSCRIPT"},
    {ClassCode::HoldScript, "HoldSCRIPT"},
    {ClassCode::ExitScript, "ExitSCRIPT"},
    {ClassCode::EffectScript, "EffectScript"},
    {ClassCode::LinkScript, "LinkScript"},
    {ClassCode::FeedbackScript, "FeedbackSCRIPT"},
    {ClassCode::KeyboardScript, "KeyboardSCRIPT"},
    {ClassCode::TimeAction, "TimeACTION"},
    {ClassCode::ObjectScript, "ObjectSCRIPT"},
    {ClassCode::UnknownObject, "UnknownOBJ", kUnknownObjectId},
    {ClassCode::Rectangle, "DrawRECT", 143},
    {ClassCode::Group, "DrawGROUP", 180},
    {ClassCode::Line, "DrawLINE", 151},
    {ClassCode::PolyLine, "DrawPolyLINE", 152},
    {ClassCode::Polygon, "DrawPOLYGON", 181},
    {ClassCode::RoundRect, "ROUNDRECT", 153},
    {ClassCode::Pie, "DrawPIE", 154},
    {ClassCode::Arc, "DrawARC", 182},
    {ClassCode::TextFrame, "DrawTEXT", 150},
    {ClassCode::Image, "DrawIMAGE", 144},
    {ClassCode::Sound, "DrawSOUND", 146},
    {ClassCode::Animation, "DrawANIMATE", 156},
    {ClassCode::Video, "DrawVIDEO", 157},
    {ClassCode::Ellipse, "DrawELLIPSE", 155},
    {ClassCode::Button, "BUTTON", 147},
    {ClassCode::Frame, "FRAME", 183},
    {ClassCode::Window, "WINDOW", 145},
    {ClassCode::TitleScript, "TitleSCRIPT", 141},
    {ClassCode::PageScript, "PageSCRIPT", 142},
};

// The result points into the constant table, so it stays valid for the whole run.
const ClassInfo* FindClassInfo(ClassCode code) {
    const ClassInfo* found = std::ranges::find(kClassInfos, code, &ClassInfo::code);
    return found == std::end(kClassInfos) ? nullptr : found;
}

// Expands to one InstallClass call per class, from left to right.
template <class... Classes>
void Install() {
    (ScriptBASE::InstallClass<Classes>(), ...);
}

}  // namespace

void InstallModelClasses() {
    InstallFillClasses();
    Install<MenuITEM, PopupMENU, GadgetITEM, WindowSTYLE, PaletteUSE, ReadUSE, PageSCRIPT, ObjectSCRIPT>();
    Install<SoundSCRIPT, MotionSCRIPT, EnterSCRIPT, HoldSCRIPT, EffectSCRIPT, SimpleEFFECT>();
    Install<SimpleOFFSET, SimpleAPPEAR, SimpleERASE, SimpleFLASH, SimpleMOVE, SimpleDELAY, SimpleCOMMAND>();
    Install<LinkSCRIPT, FeedbackSCRIPT, KeyboardSCRIPT, TimeACTION, CommandSCRIPT, DragAndDROP>();
    Install<ShapeGROUP, ShapeRECT, ShapeRoundRECT, ShapeELLIPSE, ShapePIE, ShapeARC>();
    Install<ShapeLINE, ShapePolyLINE, ShapePOLYGON>();
    Install<ShapeIMAGE, ObjectSOUND, ObjectANIMATE, ShapeBUTTON, ObjectFRAME>();
    // One class can serve two codes: an exit is an EnterSCRIPT and a video is an ObjectANIMATE.
    // The calls above pass no code, so each second code needs a call of its own.
    ScriptBASE::InstallClass<EnterSCRIPT>(ClassCode::ExitScript);
    ScriptBASE::InstallClass<ObjectANIMATE>(ClassCode::Video);
}

std::optional<std::string_view> classInfoName(ClassCode code) {
    const ClassInfo* info = FindClassInfo(code);
    return info ? std::optional(info->name) : std::nullopt;
}

std::optional<std::string> classInfoLoadName(ClassCode code) {
    const ClassInfo* info = FindClassInfo(code);
    return info ? std::optional(utilLoadString(info->resourceId)) : std::nullopt;
}

// Unlike the two name functions, this also answers for a code without entry, so classInfoBitmap
// has an id to load in either case.
int classInfoImageId(ClassCode code) {
    const ClassInfo* info = FindClassInfo(code);
    return info ? info->resourceId : kUnknownObjectId;
}

std::optional<platform::Bitmap> classInfoBitmap(ClassCode code) {
    return platform::LoadBitmap(classInfoImageId(code));
}
