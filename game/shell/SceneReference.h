#pragma once
// A level scene as the scenes container lists it: its path and name as authored, and its build
// index, looked up in the world's build list (-1 for a scene that is not part of the build).
#include <string>

namespace Engine {
class SceneManager;
}

namespace Infrastructure {

struct SceneReference {
    std::string path;
    std::string name;
    int buildIndex = -1;

    // The build index of the build-list scene with this path, or -1.
    void Resolve(const Engine::SceneManager& scenes);
};

} // namespace Infrastructure
