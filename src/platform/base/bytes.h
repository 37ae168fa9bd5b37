// The one checked reader of outside bytes, and the writer that makes such bytes. Numbers are
// little-endian, as in every file that the system knows.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

static_assert(std::endian::native == std::endian::little);

using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Outside bytes end early or contradict themselves. Caught where the file was opened.
class DamagedData : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A cursor over bytes that it does not own. Any step past their end throws DamagedData.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

    size_t Position() const { return position_; }
    size_t Size() const { return bytes_.size(); }
    size_t Left() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Left() == 0; }

    void Seek(size_t position) {
        if (position > bytes_.size()) ThrowPastEnd();
        position_ = position;
    }
    void Skip(size_t count) { Bytes(count); }

    // A second cursor over the same bytes.
    [[nodiscard]] ByteReader At(size_t position) const {
        ByteReader other(bytes_);
        other.Seek(position);
        return other;
    }

    // Checks, before anything is allocated for them, that `count` items can still follow.
    void Require(size_t count, size_t itemSize = 1) const {
        if (count > Left() / itemSize) ThrowPastEnd();
    }

    ByteSpan Bytes(size_t count) {
        Require(count);
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }
    ByteSpan Rest() { return Bytes(Left()); }
    std::string_view Text(size_t count) { return AsText(Bytes(count)); }

    // A field of `count` bytes whose text ends at the first zero byte, if there is one.
    std::string_view PaddedText(size_t count) {
        const std::string_view field = Text(count);
        return field.substr(0, field.find('\0'));
    }

    template <class Number>
    Number Read() {
        static_assert(std::is_arithmetic_v<Number>);
        Number value;
        std::memcpy(&value, Bytes(sizeof value).data(), sizeof value);
        return value;
    }
    uint8_t U8() { return Read<uint8_t>(); }
    int8_t I8() { return Read<int8_t>(); }
    uint16_t U16() { return Read<uint16_t>(); }
    int16_t I16() { return Read<int16_t>(); }
    uint32_t U32() { return Read<uint32_t>(); }
    int32_t I32() { return Read<int32_t>(); }
    double F64() { return Read<double>(); }

private:
    [[noreturn]] static void ThrowPastEnd();

    ByteSpan bytes_;
    size_t position_ = 0;
};

class ByteWriter {
public:
    size_t Size() const { return bytes_.size(); }
    ByteSpan View() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

    ByteWriter& Bytes(ByteSpan bytes);
    ByteWriter& Text(std::string_view text) { return Bytes(AsBytes(text)); }
    ByteWriter& Zeros(size_t count);

    // A field of exactly `count` bytes: the text, cut or filled up with zeros.
    ByteWriter& PaddedText(std::string_view text, size_t count);

    template <class Number>
    ByteWriter& Write(Number value) {
        return Zeros(sizeof value).Patch(Size() - sizeof value, value);
    }
    ByteWriter& U8(uint8_t value) { return Write(value); }
    ByteWriter& I8(int8_t value) { return Write(value); }
    ByteWriter& U16(uint16_t value) { return Write(value); }
    ByteWriter& I16(int16_t value) { return Write(value); }
    ByteWriter& U32(uint32_t value) { return Write(value); }
    ByteWriter& I32(int32_t value) { return Write(value); }
    ByteWriter& F64(double value) { return Write(value); }

    // Replaces a number written earlier, such as a length that is known only now.
    template <class Number>
    ByteWriter& Patch(size_t position, Number value) {
        static_assert(std::is_arithmetic_v<Number>);
        ByteReader(bytes_).At(position).Require(sizeof value);
        std::memcpy(bytes_.data() + position, &value, sizeof value);
        return *this;
    }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace platform

using platform::ByteReader, platform::ByteSpan, platform::ByteWriter, platform::DamagedData;
