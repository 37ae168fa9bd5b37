// Opening a title takes time and memory in proportion to its size.
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "support/files.h"
#include "support/ratios.h"
#include "title_builder/title_builder.h"

namespace {

using namespace title_builder;

constexpr int kObjectsOnAPage = 25;
constexpr double kMebibyte = 1 << 20;
constexpr int kRounds = 3;

std::string WriteTitle(const std::filesystem::path& path, int pages) {
    TitleBuilder title;
    for (int p = 0; p < pages; ++p) {
        PageBuilder page = title.Page("page " + std::to_string(p));
        for (int i = 0; i < kObjectsOnAPage; ++i) {
            page.Button("object " + std::to_string(i), Rect::At({i, i}, {80, 24}), "Next")
                .OnRelease(Program("visits = visits + 1") + Link(LinkType::NextPage));
        }
    }
    return title.WriteRuntimeFile(path.string());
}

std::unique_ptr<VelmoraDoc> Open(const std::string& path) {
    auto document = std::make_unique<VelmoraDoc>();
    if (!document->OpenRuntimeFile(path)) std::abort();
    return document;
}

double HeapInUse() {
    return double(mallinfo2().uordblks + mallinfo2().hblkhd);
}

}  // namespace

int main() {
    const TempFolder folder;
    const std::string small = WriteTitle(folder / "small.kxr", 200);
    const std::string large = WriteTitle(folder / "large.kxr", 2000);

    // Each makes as many pages in all and keeps them, so that neither gains from reusing warm memory.
    const auto openTimes = [](const std::string& path, int times) {
        std::vector<std::unique_ptr<VelmoraDoc>> documents;
        documents.reserve(times);
        for (int i = 0; i < times; ++i) documents.push_back(Open(path));
    };
    // By turns, since a machine that others share is slower for a while now and then.
    double ofLarge = std::numeric_limits<double>::infinity();
    double ofSmall = ofLarge;
    for (int round = 0; round < kRounds; ++round) {
        ofLarge = std::min(ofLarge, SecondsOf([&] { openTimes(large, 1); }));
        ofSmall = std::min(ofSmall, SecondsOf([&] { openTimes(small, 10); }) / 10);
    }
    ReportFigure("opening 2,000 pages against 200", ofLarge / ofSmall, 12);

    // The file is mapped while it is read, so it counts too.
    const double before = HeapInUse();
    const auto document = Open(large);
    const double bytes = HeapInUse() - before + double(std::filesystem::file_size(folder / "large.kxr"));
    ReportFigure("memory for 2,000 pages", bytes / kMebibyte, 150, "MiB");
}
