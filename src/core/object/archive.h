// The one serialisation of title objects. An archive either loads from bytes or stores into them, and
// knows the format version of those bytes. Values are little-endian, without tags or padding.
//
// Whatever is wrong with the bytes, loading throws DamagedData (or ShortTransfer, which is one).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/object/containers.h"
#include "core/object/format_version.h"
#include "core/util/short_transfer.h"
#include "platform/base/bytes.h"

class ScriptARCHIVE {
public:
    // How deep objects may lie within objects. Real titles stay below ten.
    static constexpr int kMaxNesting = 64;

    // The reader or writer stays the caller's, and moves on with the archive.
    explicit ScriptARCHIVE(ByteReader& from, FormatVersion version = kCurrentFormat)
        : reader_(&from), version_(version) {}
    explicit ScriptARCHIVE(ByteWriter& to, FormatVersion version = kCurrentFormat)
        : writer_(&to), version_(version) {}

    bool IsStoring() const { return writer_ != nullptr; }
    bool IsLoading() const { return !IsStoring(); }
    FormatVersion Version() const { return version_; }

    // In the archive's own direction, so that one routine serves for both.
    void Transfer(std::span<uint8_t> bytes);
    void Transfer(std::string& text);
    template <class Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
    void Transfer(Number& number) { Transfer({reinterpret_cast<uint8_t*>(&number), sizeof number}); }
    // The word before something optional: stores `present`, or loads it. Gives the word's meaning.
    bool TransferPresence(bool present);
    // The object's own serialised form, one level deeper.
    void TransferObject(ScriptBASE& object);

    // Only while loading.
    ByteSpan LoadBytes(size_t count);
    uint8_t LoadByte() { return Load<uint8_t>(); }
    uint16_t LoadShort() { return Load<uint16_t>(); }
    int32_t LoadLong() { return Load<int32_t>(); }
    uint32_t LoadUInt() { return Load<uint32_t>(); }
    uint32_t LoadWord() { return Load<uint32_t>(); }
    double LoadDouble() { return Load<double>(); }
    // A count of items of at least `itemSize` bytes each; checks that so many can still follow.
    size_t LoadCount(size_t itemSize);
    std::string LoadString();
    std::vector<int32_t> LoadIntList();
    std::vector<std::string> LoadStringList();
    void LoadObjectList(ScriptARRAY& list);
    void LoadSwitch(ScriptSWITCH& held);

    // Only while storing.
    void StoreBytes(ByteSpan bytes) { writer_->Bytes(bytes); }
    void StoreByte(uint8_t value) { writer_->U8(value); }
    void StoreShort(uint16_t value) { writer_->U16(value); }
    void StoreLong(int32_t value) { writer_->I32(value); }
    void StoreUInt(uint32_t value) { writer_->U32(value); }
    void StoreWord(uint32_t value) { writer_->U32(value); }
    void StoreDouble(double value) { writer_->F64(value); }
    void StoreCount(size_t count) { StoreUInt(static_cast<uint32_t>(count)); }
    void StoreString(std::string_view text);
    void StoreIntList(std::span<const int32_t> list);
    void StoreStringList(std::span<const std::string> list);
    void StoreObjectList(const ScriptARRAY& list);
    void StoreSwitch(const ScriptSWITCH& held);

private:
    template <class Number>
    Number Load() {
        return ByteReader(LoadBytes(sizeof(Number))).Read<Number>();
    }

    ByteReader* reader_ = nullptr;
    ByteWriter* writer_ = nullptr;
    FormatVersion version_;
    int nesting_ = 0;
};
