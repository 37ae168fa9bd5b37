// The keys by which texts name faces. A title is played on other machines than it was made on, so a key
// describes a face's look, and the kernel takes the nearest face that is there.
//
//     CJK key    31..24 family    23..20 weight    19..12 variant    11..8 fine weight    7..0 name
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/fonts/face_list.h"

// What the words in CJK face names mean. An entry is a code of three digits and a part of a name.
struct FaceNameLists {
    std::vector<std::string> weights, families, variants;

    // From the UI resource library.
    static FaceNameLists Load();
};

uint32_t fontMakeKey(const platform::HostFace& face, const FaceNameLists& lists);

// From its PANOSE classification.
uint32_t fontMakeWesternKey(const platform::HostFace& face);
