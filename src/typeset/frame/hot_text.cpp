/*
 * Maps property names to the fields of a hot text in one table that all objects share.
 */
#include "typeset/frame/hot_text.h"

const PropertyTable& HotTXT::GetPropTable() const {
    static const PropertyTable table = {
        {"ID", &HotTXT::id},       {"ParaID", &HotTXT::paraId},   {"TxtFrom", &HotTXT::txtFrom},
        {"TxtTo", &HotTXT::txtTo}, {"______", &HotTXT::reserved}, {"Feedback", &HotTXT::feedback},
    };
    return table;
}
