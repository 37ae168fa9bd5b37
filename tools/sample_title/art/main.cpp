// paint_sample_scene SCENE WIDTH HEIGHT FRAMES FILE: writes a scene's frames as a run of PPM pictures.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "sample_title/art/scenes.h"

using namespace sample_art;

namespace {

std::string PaintFrame(Scene scene, int width, int height, double time) {
    std::string picture = "P6 " + std::to_string(width) + " " + std::to_string(height) + " 255\n";
    // Both directions are measured in picture heights, so pixels are square and a wide picture has
    // x values above 1.
    const double pixel = 1.0 / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Takes the colour at the pixel's centre, hence the half.
            const Rgb color = scene({(x + 0.5) * pixel, (y + 0.5) * pixel, width * pixel, pixel, time});
            for (const double level : {color.red, color.green, color.blue})
                picture += static_cast<char>(std::lround(level));
        }
    }
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong number of arguments and an unknown scene both end in the usage text.
    const Scene scene = argc == 6 ? FindScene(argv[1]) : nullptr;
    if (!scene) {
        std::fputs("usage: paint_sample_scene SCENE WIDTH HEIGHT FRAMES FILE\n", stderr);
        return 2;
    }
    const int width = std::stoi(argv[2]), height = std::stoi(argv[3]), frames = std::stoi(argv[4]);
    std::ofstream file(argv[5], std::ios::binary);
    // Time stops short of 1: four frames get 0, 0.25, 0.5 and 0.75, so a looping scene does not
    // show its first picture twice.
    for (int frame = 0; frame < frames; ++frame)
        file << PaintFrame(scene, width, height, 1.0 * frame / frames);
    // Flushing brings out errors still waiting in the buffer; a file that could not be opened
    // shows up here too.
    if (file.flush()) return 0;
    std::fprintf(stderr, "paint_sample_scene: cannot write %s\n", argv[5]);
    return 1;
}
