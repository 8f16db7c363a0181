/*
 * Collects haptic requests in a list and empties it once per frame. AddVibration queues a type and
 * raises a flag; LateUpdate lowers the flag, picks the highest ranked type and maps it to a preset
 * for the adapter. Rank comes from the order list, while the preset comes from the type's numeric
 * value.
 */
#include "game/infrastructure/VibrationHandler.h"

#include "engine/core/World.h"
#include "game/infrastructure/LoggingHapticsAdapter.h"

namespace Infrastructure {

namespace {

std::vector<MyHapticTypes> DefaultOrder() {
    std::vector<MyHapticTypes> order;
    for (const EnumMember<MyHapticTypes>& member : EnumMembers<MyHapticTypes>()) order.push_back(member.value);
    return order;
}

// The numeric value indexes the preset table directly, so the table must stay in the enumeration's
// order.
size_t IndexOf(MyHapticTypes type) { return static_cast<size_t>(type); }

} // namespace

VibrationHandler::VibrationHandler() : VibrationHandler(DefaultOrder()) {}

VibrationHandler::VibrationHandler(std::vector<MyHapticTypes> order)
    : _overrideHapticsType{HapticPreset::LightImpact, HapticPreset::MediumImpact, HapticPreset::HeavyImpact,
                           HapticPreset::RigidImpact, HapticPreset::SoftImpact,   HapticPreset::Selection,
                           HapticPreset::Failure,     HapticPreset::Success,      HapticPreset::Warning},
      _orderHaptic(std::move(order)),
      _adapter(std::make_unique<LoggingHapticsAdapter>()) {
    // Requests of one frame rarely pass a handful; reserved so that queuing them never allocates.
    _addedVibrationPerFrame.reserve(32);
}

VibrationHandler::~VibrationHandler() = default;

VibrationHandler* VibrationHandler::Instance() {
    // The base lookup is named explicitly, since an unqualified call would recurse into this
    // function.
    if (VibrationHandler* handler = Singleton::Instance()) return handler;
    Engine::World* world = Engine::World::Current();
    if (!world) return nullptr;
    Engine::SceneObject& object = world->CreateObject(kObjectName);
    world->DontDestroyOnLoad(object);
    VibrationHandler& handler = object.AddComponent<VibrationHandler>();
    // Inside a template's construction its creation call waits; it is the instance already.
    return Singleton::Instance() ? Singleton::Instance() : &handler;
}

void VibrationHandler::AddVibration(MyHapticTypes type) {
    // Keeps undefined values out of the queue, and so out of the table lookup.
    if (!IsDefined(type)) return;
    _addedVibrationPerFrame.push_back(type);
    _isCanPlayVibro = true;
}

void VibrationHandler::LateUpdate() {
    if (!_isCanPlayVibro) return;
    _isCanPlayVibro = false;
    const MyHapticTypes type = ChooseTypeOfFrame();
    // Emptied before the adapter check, so requests do not pile up while the handler is silenced.
    _addedVibrationPerFrame.clear();
    if (!_adapter) return;
    if (type == MyHapticTypes::Selection) {
        _adapter->Play(HapticPreset::Selection);
    } else {
        _adapter->Play(_overrideHapticsType[IndexOf(type)]);
    }
}

MyHapticTypes VibrationHandler::ChooseTypeOfFrame() const {
    // The list is not empty here, because the flag LateUpdate tests is raised only after a push.
    MyHapticTypes chosen = _addedVibrationPerFrame.front();
    int chosenPriority = PriorityOf(chosen);
    for (MyHapticTypes type : _addedVibrationPerFrame) {
        const int priority = PriorityOf(type);
        // Strictly greater, so among equal ranks the earliest request wins, as when all the queued
        // types are unlisted and rank -1.
        if (priority > chosenPriority) {
            chosen = type;
            chosenPriority = priority;
        }
    }
    return chosen;
}

int VibrationHandler::PriorityOf(MyHapticTypes type) const {
    // Searching from the end gives a type listed twice its later position: in the order A, B, A,
    // type A ranks 2 and beats B at 1.
    for (size_t i = _orderHaptic.size(); i-- > 0;) {
        if (_orderHaptic[i] == type) return static_cast<int>(i);
    }
    return -1;
}

} // namespace Infrastructure
