/*
 * Gathers the state of the game into one ordered JSON object and writes it to a file.
 * BuildRunReport assembles it from small section helpers that read the world, the saved data and
 * the optional counters; a helper with nothing to show returns null and its section is left out.
 * The result holds plain values, so WriteRunReport needs neither the world nor the counters.
 */
#include "app/RunReport.h"

#include "app/RunCounters.h"
#include "engine/base/FileOutput.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/economy/ResourceHandler.h"
#include "game/infrastructure/Enums.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/player/characters/Health.h"
#include "game/pets/owner/PetOwner.h"
#include "game/player/characters/Player.h"
#include "game/pets/collection/PetCollection.h"
#include "game/shell/Level.h"
#include "game/shell/LevelManagerBase.h"
#include "game/shell/LevelManagerController.h"
#include "game/shell/SceneUI.h"

namespace App {

namespace {

// Works without a loaded level too: each lookup may come back null and has a fallback, so the
// members of this section are always present.
nlohmann::ordered_json LevelSection(const Engine::World& world) {
    nlohmann::ordered_json level;
    const auto* controller = world.FindFirstObjectOfType<Infrastructure::LevelManagerController>();
    const Infrastructure::LevelManagerBase* manager = controller ? controller->Current() : nullptr;
    // Without a manager the index comes from the saved statistics instead.
    level["index"] = manager ? manager->CurrentLevelIndex() : Infrastructure::Statistics::CurrentLevelIndex();
    level["playerLevel"] = Infrastructure::Statistics::PlayerLevel();
    const Infrastructure::Level* current = manager ? manager->CurrentLevel() : nullptr;
    // False both when there is no level and when the level has not started yet.
    level["started"] = current && current->LevelStarted();
    const auto* sceneUI = world.FindFirstObjectOfType<UI::SceneUI>();
    // Both branches are made std::string so that the conditional has one type and the JSON owns
    // its text.
    level["window"] = sceneUI ? std::string(sceneUI->ShownWindow()) : std::string("none");
    return level;
}

// Position and health need a character in the world and are absent without one; level and
// experience come from the saved data and are always written.
nlohmann::ordered_json PlayerSection(const Engine::World& world) {
    nlohmann::ordered_json player;
    if (const auto* character = world.FindFirstObjectOfType<Gameplay::Characters::Player>()) {
        const Engine::Vector3 position = character->GetTransform().GetPosition();
        // Three numbers in braces become a JSON array, such as [1.5, 0.0, -2.0].
        player["position"] = {position.x, position.y, position.z};
        if (const auto* health = character->GetHealth()) player["health"] = health->CurrentHealth();
    }
    player["ownerLevel"] = Infrastructure::PlayerSavedData::PetOwnerLevel();
    player["experience"] = Infrastructure::PlayerSavedData::PetOwnerExperience();
    return player;
}

// The level's character's load; absent without a character.
nlohmann::ordered_json BackpackSection(const Engine::World& world) {
    const auto* owner = world.FindFirstObjectOfType<Gameplay::Characters::PetOwner>();
    const auto* backpack = owner ? owner->Backpack() : nullptr;
    // Returning nullptr yields a JSON null, which BuildRunReport tests for before adding the
    // section.
    if (!backpack) return nullptr;
    // A list of pairs that each start with a string becomes an object, not an array: a load of 3
    // in a backpack for 10 gives {"count": 3, "capacity": 10}.
    return {{"count", backpack->CurrentCount()}, {"capacity", backpack->Capacity()}};
}

// Null when no collection instance exists, with the same meaning as for the backpack.
nlohmann::ordered_json PetsSection() {
    const auto* collection = Gameplay::Characters::PetCollection::Instance();
    if (!collection) return nullptr;
    return {{"team", collection->TeamPets().Count()}, {"collection", collection->CollectionPets().size()}};
}

// Makes an object with one member per enumerator, keyed by its name, with the value that read
// returns for it. New enumerators listed in EnumMembers therefore appear in the report without a
// change here.
template <typename Enum, typename Read>
nlohmann::ordered_json PerMember(Read read) {
    // Starts as an empty object, since a default-constructed value would be null.
    nlohmann::ordered_json section = nlohmann::ordered_json::object();
    for (const auto& member : Infrastructure::EnumMembers<Enum>()) section[std::string(member.name)] = read(member.value);
    return section;
}

} // namespace

// Members keep the order in which they are assigned, so moving a line here also moves it in the
// written file.
nlohmann::ordered_json BuildRunReport(const Engine::World& world, const RunCounters* counters,
                                      std::optional<std::uint64_t> seed) {
    nlohmann::ordered_json report;
    report["frames"] = world.GetTime().frameCount;
    report["gameTime"] = world.GetTime().time;
    if (seed) report["seed"] = *seed;
    report["level"] = LevelSection(world);
    report["player"] = PlayerSection(world);
    // Current amounts; "earned" further down holds what was added, so the two differ once
    // something is spent.
    report["balance"] = PerMember<Infrastructure::Enums::ResourceType>(
        [](auto type) { return Gameplay::Resources::ResourceHandler::GetResourceCount(type); });
    if (auto backpack = BackpackSection(world); !backpack.is_null()) report["backpack"] = std::move(backpack);
    report["upgrades"] = PerMember<Infrastructure::UpgradeType>(
        [](auto type) { return Infrastructure::PlayerSavedData::GetUpgradeLevel(type); });
    if (auto pets = PetsSection(); !pets.is_null()) report["pets"] = std::move(pets);
    // Without counters the members are absent rather than 0, so a reader can tell "not counted"
    // from "none".
    if (counters) {
        report["cagesOpened"] = counters->CagesOpened();
        report["rewardCagesOpened"] = counters->RewardCagesOpened();
        report["bossesBeaten"] = counters->BossesBeaten();
        report["aliensCaught"] = counters->AliensCaught();
        report["backpackReleases"] = counters->BackpackReleases();
        const RunCounters::Purchases& bought = counters->WindowPurchases();
        report["purchases"] = {{"upgrades", bought.upgrades}, {"petLevelUps", bought.petLevelUps},
                               {"evolutions", bought.evolutions}, {"teamCells", bought.teamCells}, {"toTeam", bought.toTeam}};
        report["windowsOpened"] = counters->WindowsOpened();
        report["gatesOpened"] = counters->GatesOpened();
        report["earned"] = PerMember<Infrastructure::Enums::ResourceType>([counters](auto type) { return counters->Earned(type); });
        // Indexing the missing "economy" member creates it, and the first assignment turns it into
        // an object.
        report["economy"]["areasPaid"] = counters->AreasPaid();
        report["economy"]["objectsBuilt"] = counters->ObjectsBuilt();
        report["economy"]["productsMade"] = counters->ProductsMade();
        report["economy"]["pickedUp"] = counters->PickedUp();
    }
    report["tutorial"] = {{"group", Infrastructure::Statistics::CurrentTutorialGroup()},
                          {"completed", Infrastructure::Statistics::TutorialCompleted()}};
    return report;
}

bool WriteRunReport(const std::filesystem::path& file, const nlohmann::ordered_json& report) {
    std::string error;
    // Indented by two spaces and ended with a newline, and handed over as one finished text.
    if (!Engine::WriteWholeFile(file, report.dump(2) + '\n', error)) {
        Engine::Log::Error("[Report] Cannot write " + file.string() + ": " + error);
        return false;
    }
    return true;
}

} // namespace App
