/*
 * Refuses a layout that cannot be played through, stopping at the first fault. Check goes from
 * coarse to fine: some entries at all, then the three required templates, then the save index of
 * each cage. Accepted cages stay in _cages between calls, so one checker has to be given the whole
 * level list, and of two clashing cages the one checked later is reported.
 */
#include "game/shell/PlayableLevelCheck.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Format.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/cages/PetCageTemplate.h"
#include "game/pets/home/BaseHouse.h"
#include "game/shell/FinishZone.h"
#include "game/shell/LevelBlock.h"
#include "game/shell/LevelLayout.h"

namespace Infrastructure {

namespace {

bool HasTemplate(const LevelLayout& layout, std::string_view name) {
    return std::ranges::any_of(layout.Entries(), [name](const LevelLayout::Entry& entry) { return entry.templateName == name; });
}

} // namespace

void PlayableLevelCheck::Check(const LevelLayout& layout) {
    const Engine::JsonReader objects = layout.Document().Field("objects");
    // Tested first so that an empty list gets a message about the whole list and not just about
    // its ground.
    if (layout.Entries().empty()) {
        objects.Fail("expected the level's objects (a ground, a home circle, a finish zone), found none");
    }
    const auto require = [&](std::string_view name, std::string_view why) {
        if (!HasTemplate(layout, name)) objects.Fail(Engine::Format("expected a \"{0}\" entry: {1}", name, why));
    };
    require(LevelBlock::kGroundTemplate, "without ground the character falls forever");
    require(Gameplay::Characters::BaseHouse::kTemplateName, "without a home circle the backpack can never be emptied");
    require(FinishZone::kTemplateName, "without a finish zone the level never ends");
    for (size_t index = 0; index < layout.Entries().size(); ++index) {
        if (layout.Entries()[index].templateName == Gameplay::Characters::PetCageTemplate::kTemplateName) {
            CheckCage(layout, index);
        }
    }
}

void PlayableLevelCheck::CheckCage(const LevelLayout& layout, size_t entryIndex) {
    const LevelLayout::Entry& entry = layout.Entries()[entryIndex];
    const Engine::JsonReader field = entry.Parameters().Field("saveIndex");
    // A missing index is the cage's own reading to refuse, when it is built.
    if (!field.Exists()) return;
    int saveIndex = 0;
    field.Get(saveIndex, {0, Gameplay::Characters::PetCage::kMaxSaveIndex});
    // If one cage has taken index 5, a later 5 in the same layout or another finds that record,
    // and the message can name the earlier cage and its file.
    const auto same = std::ranges::find(_cages, saveIndex, &Cage::saveIndex);
    if (same != _cages.end()) {
        field.Fail(Engine::Format("the save index {0} is already used by the cage \"{1}\" of {2}: opening one would "
                                  "mark both",
                                  saveIndex, same->id, same->file));
    }
    // Reached only with an unused index, so _cages holds no index twice. File and id are stored as
    // strings, so the message does not need the earlier layout to be alive.
    _cages.push_back({saveIndex, layout.Document().Source(), entry.id});
}

} // namespace Infrastructure
