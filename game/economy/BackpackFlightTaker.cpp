/*
 * Sends a body in an arc to the backpack and runs the caller's completion on landing, or at once
 * when the backpack is gone or the duration is zero or less. Both paths use the same landing step,
 * which shares a small record with a handler on the body's release event. The record tells it
 * whether the body still has to be given back.
 */
#include "game/economy/BackpackFlightTaker.h"

#include <memory>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/AlienResource.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Resources {

namespace {

// Whether the body was given back since the flight began; its handler leaves with the first release.
struct Landing {
    // Shared by the release handler and the landing step, which can both run after operator() has
    // returned.
    bool released = false;
    Engine::EventToken token = 0;
};

} // namespace

BackpackFlightTaker::Settings BackpackFlightTaker::Settings::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

BackpackFlightTaker::Settings BackpackFlightTaker::Settings::Read(const Engine::JsonReader& reader) {
    Settings settings;
    namespace Range = Infrastructure::AuthoredRange;
    reader.RejectUnknownFields({"duration", "height", "endScale"});
    reader.Read("duration", settings.duration, Range::kSeconds)
        .Read("height", settings.height, Range::kDistance)
        .Read("endScale", settings.endScale, {0.0, Range::kScale.maximum});
    return settings;
}

BackpackFlightTaker::BackpackFlightTaker(Engine::Transform& backpack, Settings settings)
    : _backpack(&backpack.GetSceneObject()), _settings(settings) {}

void BackpackFlightTaker::operator()(AlienResource& body, std::function<void()> completed) const {
    auto landing = std::make_shared<Landing>();
    landing->token = body.OnRelease.Subscribe([landing, &body] {
        landing->released = true;
        body.OnRelease.Unsubscribe(landing->token);
    });
    auto land = [landing, bodyRef = Engine::Ref<AlienResource>(&body), completed = std::move(completed)] {
        if (completed) completed();
        AlienResource* left = bodyRef.Get();
        // Checked after the completion, which may itself release or destroy the body: the
        // reference covers a destroyed one, the flag one already released.
        if (left && !landing->released) left->Release(true);
    };
    Engine::SceneObject* backpack = _backpack.Get();
    if (!backpack || _settings.duration <= 0.0f) {
        // Here the completion runs before operator() returns, so a caller must be ready for it
        // during the call.
        land();
        return;
    }
    body.JumpTo(backpack->GetTransform(), Engine::Vector3(_settings.endScale), _settings.height, _settings.duration,
                std::move(land));
}

} // namespace Gameplay::Resources
