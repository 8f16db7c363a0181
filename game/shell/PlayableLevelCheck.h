#pragma once
// What a layout must hold to be played as one of the game's levels, checked when the level list
// loads: objects to stand on, a ground, a home circle (without one the backpack can never be
// emptied), a finish zone (without one the level never ends), and cages whose save indices no other
// cage of the list uses (the store keys an opened cage by its index alone, so opening one would mark
// both). A fault throws AuthoringError naming the layout's file and the field.
//   PlayableLevelCheck check;
//   for (const LevelLayout& layout : levels) check.Check(layout);
#include <string>
#include <vector>

namespace Infrastructure {

class LevelLayout;

class PlayableLevelCheck {
public:
    // Checks `layout` and remembers its cages for the levels checked after it.
    void Check(const LevelLayout& layout);

private:
    struct Cage {
        int saveIndex = 0;
        std::string file;
        std::string id;
    };

    void CheckCage(const LevelLayout& layout, size_t entryIndex);

    std::vector<Cage> _cages;
};

} // namespace Infrastructure
