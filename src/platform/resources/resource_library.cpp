// The file, little-endian:
//
//     library = "RSRC" table(text) table(bitmap) table(cursor) table(dialog)
//     table   = u32 count, {i32 id, item}
//     text    = u32 length, bytes
//     bitmap  = i32 width, i32 height, u8 depth (1 or 32), rows padded to four bytes
//     cursor  = bitmap image, bitmap mask, i32 x, i32 y
//     dialog  = text caption, i32 width, i32 height, u32 count, {i32 id, u8 kind, 4 x i32 rect, text}

#include "platform/resources/resource_library.h"

#include "platform/files/file.h"
#include "platform/files/path.h"

namespace platform {
namespace {

constexpr std::string_view kSignature = "RSRC";

void Write(ByteWriter& out, const std::string& text) {
    out.U32(text.size()).Text(text);
}

void Read(ByteReader& in, std::string& text) {
    text = in.Text(in.U32());
}

void Write(ByteWriter& out, const Bitmap& bitmap) {
    out.I32(bitmap.Width()).I32(bitmap.Height()).U8(bitmap.Depth()).Bytes(bitmap.Bytes());
}

void Read(ByteReader& in, Bitmap& bitmap) {
    const Size size{in.I32(), in.I32()};
    const int depth = in.U8();
    if (size.Empty()) throw DamagedData("a bitmap without pixels");
    const size_t stride = ImageView::DibStride(size.width, depth);
    auto copy = Bitmap::CopyOf({in.Bytes(stride * size.height), size, depth, stride});
    if (!copy) throw DamagedData("a bitmap of no known format");
    bitmap = std::move(*copy);
}

void Write(ByteWriter& out, const Cursor& cursor) {
    Write(out, cursor->image);
    Write(out, cursor->mask);
    out.I32(cursor->hotSpot.x).I32(cursor->hotSpot.y);
}

void Read(ByteReader& in, Cursor& cursor) {
    CursorImage image;
    Read(in, image.image);
    Read(in, image.mask);
    image.hotSpot = {in.I32(), in.I32()};
    cursor = std::make_shared<const CursorImage>(std::move(image));
}

void Write(ByteWriter& out, const Dialog& dialog) {
    Write(out, dialog.caption);
    out.I32(dialog.clientSize.width).I32(dialog.clientSize.height).U32(dialog.controls.size());
    for (const DialogControl& control : dialog.controls) {
        out.I32(control.id).U8(static_cast<uint8_t>(control.kind));
        out.I32(control.rect.left).I32(control.rect.top).I32(control.rect.right).I32(control.rect.bottom);
        Write(out, control.text);
    }
}

void Read(ByteReader& in, Dialog& dialog) {
    Read(in, dialog.caption);
    dialog.clientSize = {in.I32(), in.I32()};
    for (uint32_t count = in.U32(); count > 0; --count) {
        dialog.controls.push_back(
            {in.I32(), DialogControl::Kind{in.U8()}, {in.I32(), in.I32(), in.I32(), in.I32()}});
        Read(in, dialog.controls.back().text);
    }
}

template <class Item>
void Write(ByteWriter& out, const std::map<int32_t, Item>& table) {
    out.U32(table.size());
    for (const auto& [id, item] : table) Write(out.I32(id), item);
}

template <class Item>
void Read(ByteReader& in, std::map<int32_t, Item>& table) {
    for (uint32_t count = in.U32(); count > 0; --count) {
        Item& item = table[in.I32()];
        Read(in, item);
    }
}

ResourceLibrary& Current() {
    static ResourceLibrary library;
    return library;
}

template <class Item>
std::optional<Item> Find(const std::map<int32_t, Item>& table, int32_t id) {
    const auto found = table.find(id);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::optional<ResourceLibrary> ResourceLibrary::Load(std::string_view path) try {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    ByteReader in(*bytes);
    if (in.Text(kSignature.size()) != kSignature) return std::nullopt;
    ResourceLibrary library;
    Read(in, library.strings);
    Read(in, library.bitmaps);
    Read(in, library.cursors);
    Read(in, library.dialogs);
    return library;
} catch (const DamagedData&) {
    return std::nullopt;
}

std::vector<uint8_t> ResourceLibrary::Encode() const {
    ByteWriter out;
    out.Text(kSignature);
    Write(out, strings);
    Write(out, bitmaps);
    Write(out, cursors);
    Write(out, dialogs);
    return out.Take();
}

void SetResourceLibrary(ResourceLibrary library) {
    Current() = std::move(library);
}

bool UseResourceLibrary(std::string_view fileName) {
    auto library = ResourceLibrary::Load(ProgramFile() + "\\..\\" + std::string(fileName));
    if (library) SetResourceLibrary(std::move(*library));
    return library.has_value();
}

std::string LoadString(int32_t id) {
    return Find(Current().strings, id).value_or("");
}

std::optional<Bitmap> LoadBitmap(int32_t id) {
    return Find(Current().bitmaps, id);
}

Cursor LoadCursor(int32_t id) {
    return Find(Current().cursors, id).value_or(nullptr);
}

std::optional<Dialog> LoadDialog(int32_t id) {
    return Find(Current().dialogs, id);
}

}  // namespace platform
