// The outline faces of the host. "Times New Roman", "Arial", "Courier New", 宋体 and 黑体 are always among
// them: where the machine lacks one, a free face of the same kind answers to the name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Font keys and face records hold these values.
enum class CharacterSet : uint8_t { Western = 0, Japanese = 0x80, Korean = 0x81, Gb2312 = 0x86, Big5 = 0x88 };
enum class FaceFamily : uint8_t { Unknown, Roman, Swiss, Modern, Script, Decorative };

using Panose = std::array<uint8_t, 10>;

constexpr int32_t kRegularWeight = 400;

// One style of one family.
struct HostFace {
    std::string name;                 // of the family, in GBK
    int32_t weight = kRegularWeight;  // 100 to 900
    bool italic = false;
    bool fixedPitch = false;  // ideographs may be twice as wide
    bool trueType = false;    // or OpenType; not so Type 1
    CharacterSet characterSet = CharacterSet::Western;
    FaceFamily family = FaceFamily::Unknown;

    std::string file;  // a host path
    int32_t indexInFile = 0;

    bool IsCjk() const { return characterSet != CharacterSet::Western; }
    // Reads the file.
    std::optional<Panose> ReadPanose() const;
};

inline constexpr std::string_view kSongFaceName = "\xCB\xCE\xCC\xE5";  // 宋体
inline constexpr std::string_view kHeiFaceName = "\xBA\xDA\xCC\xE5";   // 黑体

// By name, weight and slant, each style once. Listed on first use and kept for good.
std::span<const HostFace> HostFaces();
// Those of one family.
std::span<const HostFace> HostStylesOf(std::string_view name);

// The upright style nearest to the regular weight; null when there is no such family.
const HostFace* FindHostFace(std::string_view name);

}  // namespace platform
