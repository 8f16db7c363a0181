/*
 * Builds pet collections for the tests and turns their events into short strings that can be
 * compared as a list. A test fills in config and the saved text first, then calls Make, which
 * freezes the config, creates the collection, hooks up the journal and loads. The events of that
 * load therefore land in the events list too. The seen list gives records their names and lives as
 * long as the test, so a name keeps its meaning after events is cleared.
 */
#pragma once
// A pet scene with a pet collection on it: its own save store, an empty balance, a configuration built in
// code, and a journal of the collection's five events.
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "game/economy/ResourceHandler.h"
#include "game/pets/collection/PetCollection.h"
#include "tests/game/pets/PetScene.h"
#include "tests/support/TestStore.h"

namespace CollectionTesting {

using Gameplay::Characters::PetCollection;
using Gameplay::Characters::PetCollectionConfig;
using Gameplay::Characters::PetRecord;
using Gameplay::Characters::PetSpawnData;
using Gameplay::Characters::PetState;
using Infrastructure::PetStage;
using Infrastructure::PetType;

inline PetSpawnData SmallPet(PetType type, int level = 0) { return PetSpawnData(type, PetStage::Small, PetState{level}); }

class CollectionScene : public PetTesting::PetScene {
protected:
    void SetUp() override {
        PetScene::SetUp();
        // Resource entries are reached through static calls, so they are cleared on both sides of
        // a test; money given in one would otherwise count in the next.
        Gameplay::Resources::ResourceHandler::ResetEntries();
    }
    void TearDown() override {
        Gameplay::Resources::ResourceHandler::ResetEntries();
        PetScene::TearDown();
    }

    // A fresh collection over the scene's spawner; loaded unless told otherwise.
    PetCollection& Make(bool load = true) {
        // A copy is taken here, so a change to config after Make does not reach this collection.
        auto shared = std::make_shared<const PetCollectionConfig>(config);
        world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& object = w.CreateObject("PetCollection");
            collection = &object.AddComponent<PetCollection>();
            collection->Setup(nullptr, spawner, shared);
            return object;
        });
        // Subscribing has to come before Load, or the events of the start pets would be missed.
        Journal(*collection);
        if (load) collection->Load();
        return *collection;
    }

    void Journal(PetCollection& target) {
        const auto name = [this](const PetRecord& record) { return NameOf(record); };
        target.OnPetAddedToCollection.Subscribe([this, name](const PetRecord& r) { events.push_back("+collection " + name(r)); });
        target.OnPetRemovedFromCollection.Subscribe([this, name](const PetRecord& r) { events.push_back("-collection " + name(r)); });
        target.OnPetAddedToTeam.Subscribe([this, name](const PetRecord& r, Gameplay::Characters::Pet&, int index) {
            events.push_back("+team " + name(r) + " at " + std::to_string(index));
        });
        target.OnPetRemovedFromTeam.Subscribe([this, name](const PetRecord& r, Gameplay::Characters::Pet*) { events.push_back("-team " + name(r)); });
        target.OnPetUpdatedInTeam.Subscribe([this, name](const PetRecord& r, Gameplay::Characters::Pet&) { events.push_back("updated " + name(r)); });
    }

    // Records are named by the order the journal first saw them: "R1", "R2", ...
    std::string NameOf(const PetRecord& record) {
        // A record is matched by equality with those seen before; the third new one becomes "R3"
        // and is still "R3" when it turns up again.
        for (size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] == record) return "R" + std::to_string(i + 1);
        }
        seen.push_back(record);
        return "R" + std::to_string(seen.size());
    }

    std::vector<PetRecord> TeamRecords() const { return collection->TeamPets().Records(); }
    static std::string SavedText() { return Engine::PlayerPrefs::GetString("PlayerSavedPets"); }

    Testing::TestStore store;
    PetCollectionConfig config;
    PetCollection* collection = nullptr;
    std::vector<std::string> events;
    std::vector<PetRecord> seen;
};

} // namespace CollectionTesting
