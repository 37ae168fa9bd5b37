// The document formats: named paragraph formats, text formats and colours. Titles carry none of their
// own, so the process has one set of built-in ones.
#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <string>

#include "platform/base/geometry.h"
#include "typeset/format/para_format.h"

// Ids below this belong to the built-in formats and colours.
constexpr uint32_t kFirstFreeFormatId = 10;
constexpr uint32_t kBodyParaFormatId = 1;

bool txtSameFormatName(CodeView a, CodeView b);

// Formats stay where they are when more are added.
template <class Format>
class NameIdLIST : public std::deque<Format> {
public:
    const Format* FindById(uint32_t id) const {
        return Find([id](const Format& format) { return format.id == id; });
    }
    // Without regard to the case of A-Z.
    const Format* FindByName(CodeView name) const {
        return Find([name](const Format& format) { return txtSameFormatName(format.Name(), name); });
    }

    uint32_t NextFreeId() const {
        uint32_t id = kFirstFreeFormatId;
        while (FindById(id)) ++id;
        return id;
    }
    Format& Add(uint32_t id, CodeView name) {
        Format& format = this->emplace_back();
        format.id = id;
        format.SetName(name);
        return format;
    }
    Format& AddWithNewId(CodeView name = {}) { return Add(NextFreeId(), name); }

private:
    const Format* Find(auto matches) const {
        const auto found = std::ranges::find_if(*this, matches);
        return found != this->end() ? &*found : nullptr;
    }
};

void docAddDefaultTextFormat(NameIdLIST<TextFORMAT>& list);
void docAddPresetTextFormats(NameIdLIST<TextFORMAT>& list);

struct NamedColor {
    std::string name;
    ColorRECORD color;
    uint32_t id = 0;
};

// Lines of a paragraph that names a grid snap to it.
struct LayoutGrid {
    Point origin;
    Size step;
};

class CorvinDocINFO {
public:
    // Reads the names from the UI resource library, through the code-page driver.
    CorvinDocINFO();

    // An unknown id gives format 0.
    const ParaFORMAT& ParaFormat(uint32_t id) const;

    // An unknown id gives the empty name, and the first colour.
    std::string GetColorName(uint32_t id) const;
    const ColorRECORD& FindColor(uint32_t id) const;
    uint32_t NewColorId(uint32_t from) const;

    NameIdLIST<ParaFORMAT> paraFormats;
    NameIdLIST<TextFORMAT> textFormats;
    NameIdLIST<TextFORMAT> presetStyles;
    std::array<LayoutGrid, 4> grids;

private:
    void InitColorTable();
    const NamedColor* FindNamedColor(uint32_t id) const;

    std::vector<NamedColor> colors_;
};

// The process's set, made on first use. Its formats take the default fonts of that moment.
CorvinDocINFO& txtDocumentFormats();
void txtFreeDocumentFormats();
