/*
 * Sums up a plan and renders it as one line of text, for example "levelMap 12 (level 5): 20 geese,
 * 3 x 14, turned".
 */
#include "tools/levelgen/gen/LayoutPlan.h"

namespace levelgen {

// Counts geese, not kinds: entries with counts 3 and 2 give 5.
int LayoutPlan::SpecialCount() const {
    int n = 0;
    for (const Special& s : specials) n += s.count;
    return n;
}

std::string LayoutPlan::Describe() const {
    std::string text = std::string(table == Table::Main ? "levelMap " : "hardLevelMap ") +
                       std::to_string(layoutId) + " (level " + std::to_string(level) +
                       "): " + std::to_string(geese) + " geese";
    for (const Special& s : specials)
        text += ", " + std::to_string(s.count) + " x " + std::to_string(s.typeID);
    // Parts with a count of zero are left out of the text.
    if (farmers) text += ", " + std::to_string(farmers) + " farmer";
    if (eggshells) text += ", " + std::to_string(eggshells) + " eggshells";
    if (switches) text += ", " + std::to_string(switches) + " switches";
    if (clouds) text += ", " + std::to_string(clouds) + " clouds";
    if (rotated) text += ", turned";
    return text;
}

}  // namespace levelgen
