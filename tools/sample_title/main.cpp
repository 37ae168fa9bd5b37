// make_sample_title FILE: writes the sample title.
#include <cstdio>

#include "core/util/short_transfer.h"
#include "sample_title/tour.h"

// Fills a title through BuildTour and writes it to the path in argv[1]; a wrong argument count
// returns 2, a ShortTransfer during writing 1, and success 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_sample_title FILE\n", stderr);
        return 2;
    }
    title_builder::TitleBuilder title;
    sample_title::BuildTour(title);
    try {
        title.WriteRuntimeFile(argv[1]);
    } catch (const ShortTransfer&) {
        std::fprintf(stderr, "make_sample_title: cannot write %s\n", argv[1]);
        return 1;
    }
}
