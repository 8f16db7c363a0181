#pragma once
// Creates the level's character and puts it back: at the saved position (or the start point) when
// the level is built, and at the home point after a loss. It saves the character's place when the
// application is paused or quits, under "PlayerPetOwnerSavedPosition" as
//   {"Position":{"x":..,"y":..,"z":..},"Rotation":{"x":..,"y":..,"z":..,"w":..}}
// The record belongs to the level being played: completing a level forgets it, so the next level
// starts at its own start point.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Infrastructure {

class ILevelCharacter;
class Level;

class PlayerSpawner : public Engine::Component {
public:
    static constexpr char kSavedPositionKey[] = "PlayerPetOwnerSavedPosition";

    struct SavedPosition {
        Engine::Vector3 Position{0.0f};
        Engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    struct Parts {
        std::string petOwnerTemplate;                 // the character template's registered name
        Engine::Transform* startPoint = nullptr;
        Engine::Transform* homePoint = nullptr;       // the start point when null
        Engine::SceneObject* baseHouse = nullptr;     // optional
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    // The created character's root; null before creation or once it is gone.
    Engine::SceneObject* Character() const { return _character.Get(); }
    // Its pet owner, when the character template has one.
    ILevelCharacter* PetOwner() const;
    Engine::Component* PetOwnerComponent() const { return _petOwner.Get(); }

    // The existing character moves to the home point, ignoring any saved position, and respawns.
    void ReturnToHome();

    // The stored record, or nothing when the key is absent or its text is not a valid record.
    static std::optional<SavedPosition> LoadSavedPosition();
    static void StoreSavedPosition(const SavedPosition& saved);   // written and flushed
    static void ForgetSavedPosition();                           // deleted and flushed
    static std::string ToRecordText(const SavedPosition& saved);
    static std::optional<SavedPosition> FromRecordText(std::string_view text);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SpawnAt(Engine::Transform& point, const std::optional<SavedPosition>& saved);
    void SavePosition();

    std::string _petOwnerTemplate;
    Engine::Ref<Engine::SceneObject> _startPoint;
    Engine::Ref<Engine::SceneObject> _homePoint;
    Engine::Ref<Engine::SceneObject> _baseHouse;
    Engine::Ref<Engine::SceneObject> _character;
    Engine::Ref<Engine::Component> _petOwner;
    std::optional<SavedPosition> _savedPosition;
};

} // namespace Infrastructure
