#pragma once
// The level manager whose levels are instances of registered level templates, listed by the
// prefabs container and created under the level holder. A restart or a continue destroys the
// instance at once and builds the level anew from its template.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/shell/LevelManagerBase.h"
#include "game/shell/PrefabsContainer.h"

namespace Infrastructure {

class PrefabBasedLevelHolder;

class PrefabBasedLevelManager : public LevelManagerBase {
public:
    // Before the first load; without a holder, levels are created at the top of the scene.
    void Setup(std::shared_ptr<const PrefabsContainer> container, PrefabBasedLevelHolder* levelParent);

    const std::vector<std::string>& Levels() const;

    void LoadLevel() override;
    void LoadLevel(int id) override;
    void UnloadLevel(bool editor) override;

    int LevelCount() const override { return static_cast<int>(Levels().size()); }
    bool LevelRandomizer() const override;

    void OnDestroy() override;

protected:
    void LevelLosing() override;

private:
    void CreateLevel(const std::string& templateName);
    void CurrentLevelLoaded();

    std::shared_ptr<const PrefabsContainer> _prefabsContainer;
    Engine::Ref<PrefabBasedLevelHolder> _levelParent;
    // The created level, until its first frame reports it loaded.
    Engine::Connection _levelLoading;
};

} // namespace Infrastructure
