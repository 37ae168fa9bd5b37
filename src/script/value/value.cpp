/*
 * Manages the heap blocks behind strings and TYPE values, each with an owner count that starts at
 * 1 and frees the block at 0. A copied string only adds an owner, so Append and WritableBytes
 * change bytes in place for a sole owner and otherwise switch to a new block. A copied TYPE value
 * gets components of its own, and Share gives a second owner to the same ones.
 */
#include "script/value/value.h"

#include <cstring>
#include <new>
#include <utility>

#include "script/value/numbers.h"
#include "script/value/variable.h"

namespace {

// Most strings are short and soon gone, so the blocks of those that have gone are kept for new ones.
// Scripts run on one thread.
class BlockCache {
public:
    static constexpr size_t kBlockSize = 64;

    void* Take() {
        if (!first_) return ::operator new(kBlockSize);
        --count_;
        return std::exchange(first_, first_->next);
    }
    void Give(void* block) {
        if (count_ == kKept) return ::operator delete(block);
        first_ = new (block) Free{first_};
        ++count_;
    }

private:
#ifdef __SANITIZE_ADDRESS__
    static constexpr size_t kKept = 0;  // so that a use after the end is still seen
#else
    static constexpr size_t kKept = 256;
#endif

    struct Free {
        Free* next;
    };

    Free* first_ = nullptr;
    size_t count_ = 0;
};

// Constant initialisation and the lack of a destructor let static values use the cache before main
// and after it.
constinit BlockCache blockCache;

}  // namespace

VALUE::TextBlock::TextBlock(std::string&& text)
    : charge(sizeof(TextBlock) + text.size()), bytes(std::move(text)) {}

VALUE::TextBlock::TextBlock(std::string_view text) : charge(sizeof(TextBlock) + text.size()), bytes(text) {}

void* VALUE::TextBlock::operator new(size_t) {
    // The size passed in is ignored, so the block must fit kBlockSize. A long text lies in
    // std::string's own allocation, so its length does not matter here.
    static_assert(sizeof(TextBlock) <= BlockCache::kBlockSize);
    return blockCache.Take();
}

void VALUE::TextBlock::operator delete(void* block) {
    blockCache.Give(block);
}

struct VALUE::StructBlock {
    explicit StructBlock(std::vector<VarVALUE> list)
        : charge(sizeof(StructBlock) + list.size() * sizeof(VarVALUE)), components(std::move(list)) {}

    ScriptMemoryCharge charge;
    std::vector<VarVALUE> components;
    size_t owners = 1;
};

const std::string VALUE::kNoBytes;

namespace {

// The bytes up to the first NUL. Most texts are short, and looking at each byte of those costs less than
// calling a search.
[[gnu::always_inline]] inline std::string_view BeforeNul(std::string_view bytes) {
    constexpr size_t kShort = 16;
    if (bytes.size() <= kShort) {
        size_t length = 0;
        while (length < bytes.size() && bytes[length] != '\0') ++length;
        return {bytes.data(), length};
    }
    const void* const nul = std::memchr(bytes.data(), '\0', bytes.size());
    return {bytes.data(),
            nul ? static_cast<size_t>(static_cast<const char*>(nul) - bytes.data()) : bytes.size()};
}

void CutAtNul(std::string& text) {
    text.resize(BeforeNul(text).size());
}

}  // namespace

VALUE::VALUE(std::string text) : payload_{.text = nullptr}, type_(ScriptType::String) {
    CutAtNul(text);
    if (!text.empty()) payload_.text = new TextBlock(std::move(text));
}

VALUE VALUE::StringOf(std::string_view bytes) {
    const std::string_view text = BeforeNul(bytes);
    if (text.empty()) return Zero(ScriptType::String);
    return {Payload{.text = new TextBlock(text)}, ScriptType::String};
}

VALUE VALUE::FixedString(std::string_view bytes, size_t length) {
    RequireScriptMemory(length);
    // The padding is the NULs already there: abc with length 5 becomes abc and two NULs, with
    // length 2 it becomes ab. Even an empty text gets a block, since the size of its bytes is the
    // only record of n.
    std::string padded(length, '\0');
    bytes.copy(padded.data(), length);
    return {Payload{.text = new TextBlock(std::move(padded))}, ScriptType::FixedString};
}

VALUE VALUE::Struct(ScriptType type, std::vector<VarVALUE> components) {
    return {Payload{.components = new StructBlock(std::move(components))}, type};
}

void VALUE::CopyStruct() {
    // The payload is still the source's pointer here, so its components are copied and its owner
    // count is left alone.
    payload_.components = new StructBlock(payload_.components->components);
}

void VALUE::DeleteText(TextBlock* text) noexcept {
    delete text;
}

void VALUE::KillStruct(StructBlock* components) noexcept {
    if (--components->owners == 0) delete components;
}

VALUE VALUE::Share() const {
    ++payload_.components->owners;
    return {payload_, type_};
}

std::string_view VALUE::FixedText() const {
    const std::string_view bytes = Bytes();
    return bytes.substr(0, bytes.find('\0'));
}

std::span<VarVALUE> VALUE::Components() {
    return payload_.components->components;
}

std::span<const VarVALUE> VALUE::Components() const {
    return payload_.components->components;
}

void VALUE::Append(std::string_view tail) {
    // An empty STRING without a block, a shared text and a STRING * n take the other path. The
    // last must lose its padding first: ab in a STRING * 5 with the tail c gives the STRING abc.
    if (type_ == ScriptType::String && payload_.text && payload_.text->owners == 1) {
        TextBlock& block = *payload_.text;
        block.charge.Resize(sizeof(TextBlock) + block.bytes.size() + tail.size());
        block.bytes.append(tail);
    } else {
        AppendToCopy(tail);
    }
}

void VALUE::AppendResult(std::string_view result) {
    const std::string_view text = BeforeNul(result);
    // The charge of the block that StringOf would make.
    const ScriptMemoryCharge asMade(text.empty() ? 0 : sizeof(TextBlock) + text.size());
    Append(text);
}

// Kept apart, so that growing a string in place need not prepare for this.
void VALUE::AppendToCopy(std::string_view tail) {
    // A view into the present block, so the joined text must be complete before the assignment
    // lets go of that block.
    const std::string_view head = Text();
    const size_t length = head.size() + tail.size();
    RequireScriptMemory(length);
    std::string joined;
    joined.reserve(length);
    joined.append(head).append(tail);
    *this = {Payload{.text = new TextBlock(std::move(joined))}, ScriptType::String};
}

char* VALUE::WritableBytes() {
    // Other owners must not see the library's changes, so a shared text is copied first, with all
    // n bytes of a STRING * n. A missing block is made, so the pointer is never null.
    if (!payload_.text || payload_.text->owners > 1)
        *this = {Payload{.text = new TextBlock(std::string(Bytes()))}, type_};
    return payload_.text->bytes.data();
}

void VALUE::EndTextAtNul() {
    // This cuts the block in place and would shorten the text of other owners too, so it relies on
    // WritableBytes having made this value the sole one.
    if (type_ == ScriptType::String && payload_.text) CutAtNul(payload_.text->bytes);
}

void VALUE::ConvertToOtherType(DeclaredType to) {
    if (IsNumber() && IsIntegerType(to.code)) {
        SetInteger(IsInteger() ? Integer() : scriptWrapToInt(Double()), to.code);
    } else if (IsNumber() && IsDoubleType(to.code)) {
        SetDouble(Number(), to.code);
    } else if (IsString() && to.code == ScriptType::String) {
        *this = VALUE(std::string(Text()));
    } else if (IsString() && to.code == ScriptType::FixedString) {
        *this = FixedString(Bytes(), to.length);
    } else {
        FailScript(ScriptStatus::TypeMismatch);
    }
}

void VALUE::AssignConverted(VALUE&& source) {
    // This comes before ConvertType, which is given no length here: it would cut a STRING to 0
    // bytes and let another STRING * n bring its own n. So hello given to a STRING * 4 becomes
    // hell.
    if (type_ == ScriptType::FixedString && source.IsString()) {
        *this = FixedString(source.Bytes(), Bytes().size());
        return;
    }
    source.ConvertType({type_});
    if (!IsStruct()) {
        *this = std::move(source);
        return;
    }
    // Both values have the same TYPE by now, or ConvertType has failed. Going through Assign lets
    // each STRING * n and inner TYPE keep its length and storage as well.
    for (size_t component = 0; component < Components().size(); ++component) {
        const std::span<VALUE> to = Components()[component].Elements();
        const std::span<VALUE> from = source.Components()[component].Elements();
        for (size_t element = 0; element < to.size(); ++element) to[element].Assign(std::move(from[element]));
    }
}
