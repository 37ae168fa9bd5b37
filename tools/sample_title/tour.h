// The sample title: a tour of what titles can do, in English and Chinese, one chapter to a page.
#pragma once

#include <span>

#include "sample_title/design.h"

namespace sample_title {

struct Chapter {
    Phrase name;  // The English one is also the name of its page.
    Phrase summary;
    void (*fillIn)(PageBuilder page);
    std::string_view globalScript = {};  // What its actions share.
};

// The first is the welcome page.
std::span<const Chapter> Chapters();

void BuildTour(TitleBuilder& title);

// ---- One for each file of pages/

Chapter WelcomeChapter();
Chapter ShapesChapter();
Chapter InteractionChapter();
Chapter MotionChapter();
Chapter ScriptsChapter();
Chapter TransitionsChapter();
Chapter TextChapter();
Chapter ChineseChapter();
Chapter FormulasChapter();
Chapter MediaChapter();

}  // namespace sample_title
