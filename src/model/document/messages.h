// What the user is told when a title cannot be read.
#pragma once

#include <string_view>

// The values are ids of the UI resource library.
enum class TitleMessage {
    CannotOpen = 4105,
    SubPagesDamaged = 4106,  // takes the page's name
    ObjectsDamaged = 4107,   // takes the page's name
    PageListDamaged = 4108,
    PageDamaged = 4109,     // takes the page's name
    ObjectsLeftOut = 4110,  // takes the page's name
    NotATitle = 4176,
    TooNew = 8883,
    CannotRead = 61697,
};

void ShowTitleMessage(TitleMessage message, std::string_view pageName = {});
