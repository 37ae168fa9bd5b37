/*
 * Works out how long a page change lasts.
 */
#include "player/pages/enter_page.h"

#include "player/nodes/play_node.h"

PlayTime EnterPAGE::TotalLength(EnterSCRIPT ObjectSCRIPT::*ofObject) const {
    if (option == PageOption::WholePage) return FromTenths(script.during);
    PlayTime total = 0;
    for (const SharedNode& node : nodes) {
        const PlayTime length = FromTenths((node->Script().*ofObject).during);
        // Lengths of 3, 5 and 2 tenths give 10 one by one, but 5 in time.
        total = option == PageOption::OneByOne ? total + length : std::max(total, length);
    }
    return total;
}
