#pragma once
// The authored catalogue of everything gameplay creates at run time ("config/prefab_data.json"): the
// particle effect of each ParticleType, the data document of each resource kind, the generic resource,
// the two pop-ups, the characters by side and kind, the settings of each pet breed, and the free and
// captive pets by breed and stage. Templates are named as registered in Engine::Templates, data by the
// path of its document below the assets folder; the module that owns a kind of data reads it from there.
// Read-only once loaded; PrefabProvider is how gameplay reaches it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/infrastructure/Enums.h"

namespace Engine {
class JsonReader;
}

namespace Gameplay::Providers {

// A character template by side and kind, with the document that holds its character data (under the
// document's "character" object, as the character templates author it).
class CharacterElement {
public:
    using TeamType = Infrastructure::Enums::TeamType;
    using CharacterType = Infrastructure::Enums::CharacterType;

    CharacterElement() = default;
    CharacterElement(TeamType team, CharacterType type, std::string prefab, std::string data)
        : _team(team), _type(type), _prefab(std::move(prefab)), _data(std::move(data)) {}

    TeamType Team() const { return _team; }
    CharacterType Type() const { return _type; }
    const std::string& Prefab() const { return _prefab; }   // template name
    const std::string& Data() const { return _data; }       // document path, "config/characters/player.json"

private:
    TeamType _team = TeamType::None;
    CharacterType _type = CharacterType::None;
    std::string _prefab;
    std::string _data;
};

// The free and captive templates of one breed at one stage.
class PetElement {
public:
    PetElement() = default;
    PetElement(Infrastructure::PetType type, Infrastructure::PetStage stage, std::string prefab, std::string captivePrefab)
        : _type(type), _stage(stage), _prefab(std::move(prefab)), _captivePrefab(std::move(captivePrefab)) {}

    Infrastructure::PetType Type() const { return _type; }
    Infrastructure::PetStage Stage() const { return _stage; }
    const std::string& Prefab() const { return _prefab; }                 // the free pet's template
    const std::string& CaptivePrefab() const { return _captivePrefab; }   // the caged pet's template

private:
    Infrastructure::PetType _type = Infrastructure::PetType::GermanShepherd;
    Infrastructure::PetStage _stage = Infrastructure::PetStage::Small;
    std::string _prefab;
    std::string _captivePrefab;
};

class PrefabData {
public:
    using ParticleType = Infrastructure::Enums::ParticleType;
    using ResourceType = Infrastructure::Enums::ResourceType;

    static constexpr std::string_view kPath = "config/prefab_data.json";

    // Strict: a missing or malformed document, an unknown field, a key that is no member of its
    // enumeration, an empty name or a data path with no document behind it throws AuthoringError
    // naming the file and the field. Read takes every field as optional (an absent one leaves its
    // entries absent); Load, the game's catalogue, also needs an entry for every particle type but
    // None, every resource type and every pet type.
    static PrefabData Load(std::string_view relativePath = kPath);
    static PrefabData Read(const Engine::JsonReader& reader);

    const std::map<ParticleType, std::string>& ParticlePrefabs() const { return _particlePrefabs; }
    const std::map<ResourceType, std::string>& ResourceData() const { return _resourceData; }
    // In authored order: the first match wins a lookup.
    const std::vector<CharacterElement>& CharacterPrefabs() const { return _characterPrefabs; }
    const std::map<Infrastructure::PetType, std::string>& PetData() const { return _petData; }
    const std::vector<PetElement>& PetPrefabs() const { return _petPrefabs; }
    // Empty when not set.
    const std::string& ResourcePrefab() const { return _resourcePrefab; }
    const std::string& ExPopUpPrefab() const { return _expPopUp; }
    const std::string& UpgradeStatPopUpPrefab() const { return _upgradeStatPopUp; }

private:
    std::map<ParticleType, std::string> _particlePrefabs;
    std::map<ResourceType, std::string> _resourceData;
    std::vector<CharacterElement> _characterPrefabs;
    std::map<Infrastructure::PetType, std::string> _petData;
    std::vector<PetElement> _petPrefabs;
    std::string _resourcePrefab;
    std::string _expPopUp;
    std::string _upgradeStatPopUp;
};

} // namespace Gameplay::Providers
