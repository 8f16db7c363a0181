#pragma once
// Reads GLM vectors and quaternions with JsonReader, for modules that link GLM (storage itself does not).
// A vector is an array [x, y, z] or an object {"x": .., "y": .., "z": ..} whose missing members keep their
// values; a quaternion is [x, y, z, w] or {"x", "y", "z", "w"}. A vector read with a NumberRange holds
// every component to it.
#include "engine/base/Format.h"
#include "engine/storage/JsonReader.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

namespace JsonGlm {

template <typename Component, size_t N>
void ReadComponents(const JsonReader& node, Component* (&components)[N], const NumberRange* range = nullptr) {
    static constexpr const char* kNames[] = {"x", "y", "z", "w"};
    const Json* json = node.Node();
    if (json == nullptr || !node.Ok()) return;
    if (!json->is_object() && !json->is_array()) {
        node.Fail(Format("expected an array of {0} numbers or an object of x, y{1}, found {2}", N,
                         N == 2 ? "" : N == 3 ? ", z" : ", z, w", json->is_string() ? "a string" : json->dump()));
        return;
    }
    if (json->is_object()) {
        for (size_t index = 0; index < N; ++index) {
            if (range) {
                node.Read(kNames[index], *components[index], *range);
            } else {
                node.Read(kNames[index], *components[index]);
            }
        }
        return;
    }
    std::array<Component, N> values{};
    for (size_t index = 0; index < N; ++index) values[index] = *components[index];
    if (range) {
        node.Get(values, *range);
    } else {
        node.Get(values);
    }
    for (size_t index = 0; index < N; ++index) *components[index] = values[index];
}

} // namespace JsonGlm

template <int N, typename Component, glm::qualifier Q>
struct JsonField<glm::vec<N, Component, Q>> {
    static void Read(const JsonReader& node, glm::vec<N, Component, Q>& value) {
        Component* components[N];
        for (int index = 0; index < N; ++index) components[index] = &value[index];
        JsonGlm::ReadComponents(node, components);
    }
    // Every component within `range`.
    static void Read(const JsonReader& node, glm::vec<N, Component, Q>& value, NumberRange range) {
        Component* components[N];
        for (int index = 0; index < N; ++index) components[index] = &value[index];
        JsonGlm::ReadComponents(node, components, &range);
    }
};

template <typename Component, glm::qualifier Q>
struct JsonField<glm::qua<Component, Q>> {
    static void Read(const JsonReader& node, glm::qua<Component, Q>& value) {
        Component* components[] = {&value.x, &value.y, &value.z, &value.w};
        JsonGlm::ReadComponents(node, components);
    }
};

} // namespace Engine
