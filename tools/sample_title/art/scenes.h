// The pictures and films of the sample title, each a function from place and time to colour.
#pragma once

#include <string_view>

namespace sample_art {

// From 0 to 255.
struct Rgb {
    double red, green, blue;
};

// Lengths are in heights of the picture, from its top left.
struct Spot {
    double x, y;
    double width;  // of the picture
    double pixel;  // the size of one, over which edges are blended
    double time;   // from 0 to below 1
};

using Scene = Rgb (*)(const Spot&);

// Null for an unknown name.
Scene FindScene(std::string_view name);

}  // namespace sample_art
