/*
 * Turns authored JSON into plain tutorial records and keeps them in a cache per file. Reading
 * descends from the file to its steps, from a step to its actions, targets and child steps, and
 * from a target to the reader its kind selects in a table. Small helpers check ranges, names and
 * references on the way and report a fault at the node where it was written. Fields that are left
 * out keep the defaults of the record being filled, so those defaults are part of the data format.
 */
#include "game/tutorials/templates/TutorialData.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/base/Format.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonGlmFields.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/infrastructure/EnumText.h"

namespace Gameplay::Tutorials {

namespace {

using Engine::JsonReader;
// Every field of an object must be one the reader knows.
void RejectUnknownFields(const JsonReader& node, std::initializer_list<std::string_view> known) {
    node.RejectUnknownFields(known);
}

// The failure text in ReadSeconds spells this limit out as 600, so the two must change together.
constexpr float kMaxSeconds = 600.0f;
constexpr int kMaxCount = 1000000;

// On a mismatch it reports the fault and returns false, and callers then leave without reading
// fields from a node that is no object.
bool ExpectObject(const JsonReader& node, std::string_view what) {
    if (node.Node()->is_object()) return true;
    node.Fail(Engine::Format("expected an object of {0}", what));
    return false;
}

// An absent field leaves the caller's default in place, and that default is not range checked. The
// range is tested in negated form so that a NaN, which fails each comparison, is refused too. Both
// ends are allowed: 0 and 600 pass, 600.5 fails.
void ReadSeconds(const JsonReader& node, std::string_view name, float& value) {
    const JsonReader field = node.Field(name);
    field.Get(value);
    if (field.Exists() && !(value >= 0.0f && value <= kMaxSeconds)) field.Fail("expected seconds from 0 to 600");
}

// Unlike ReadSeconds this refuses 0, since it reads sizes such as the trigger's radius and the
// blackout's scale.
void ReadPositive(const JsonReader& node, std::string_view name, float& value) {
    const JsonReader field = node.Field(name);
    field.Get(value);
    if (field.Exists() && !(value > 0.0f && value <= 1000.0f)) field.Fail("expected a number above 0, up to 1000");
}

// The caller picks the lower end: AlienCounter needs at least 1, while an index or a resource
// count may be 0. The upper end is shared.
void ReadCount(const JsonReader& node, std::string_view name, int& value, int minimum) {
    const JsonReader field = node.Field(name);
    field.Get(value);
    if (field.Exists() && (value < minimum || value > kMaxCount)) {
        field.Fail(Engine::Format("expected a whole number from {0} to {1}", minimum, kMaxCount));
    }
}

// The value is assigned only after the text has parsed, so an absent or wrong name leaves the
// default untouched.
template <typename E>
void ReadEnum(const JsonReader& node, std::string_view name, E& value, std::string_view expected) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    std::string text;
    field.Get(text);
    const std::optional<E> parsed = Infrastructure::ParseEnum<E>(text);
    if (!parsed) {
        field.Fail(expected);
        return;
    }
    value = *parsed;
}

// Compares exactly, including case: with the names UI and World, "Ui" gives nullopt.
template <typename E>
std::optional<E> ParseNamed(std::string_view text, std::initializer_list<std::pair<std::string_view, E>> names) {
    for (const auto& [name, value] : names) {
        if (name == text) return value;
    }
    return std::nullopt;
}

// Works like ReadEnum, but takes its spellings from the call. The words in the data are therefore
// fixed there and survive a renamed enumerator.
template <typename E>
void ReadNamed(const JsonReader& node, std::string_view name, E& value,
               std::initializer_list<std::pair<std::string_view, E>> names, std::string_view expected) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    std::string text;
    field.Get(text);
    const std::optional<E> parsed = ParseNamed(text, names);
    if (!parsed) {
        field.Fail(expected);
        return;
    }
    value = *parsed;
}

// The JSON shape decides the kind: "cage-1" becomes Level, { "ui": "UpgradesButton" } becomes
// Interface and { "screen": [540, 560] } becomes Screen with that point. An absent node gives kind
// None but still carries its place, which lets an optional reference pass and lets Require report
// a missing one.
TutorialReference ReadReference(const JsonReader& node) {
    TutorialReference reference(node);
    if (!node.Exists()) return reference;
    const Engine::Json& json = *node.Node();
    if (json.is_string()) {
        node.Get(reference.name);
        if (reference.name.empty()) node.Fail("expected the id of a level object, found \"\"");
        reference.kind = TutorialReference::Kind::Level;
        return reference;
    }
    // Exactly one member is allowed, so an object naming both player and screen is refused here
    // instead of one silently winning.
    if (!json.is_object() || json.size() != 1) {
        node.Fail("expected a level object's id, or an object of one of player, screen and ui");
        return reference;
    }
    // With one member that must be a known name, the last branch below can only be ui.
    RejectUnknownFields(node, {"player", "screen", "ui"});
    if (node.Has("player")) {
        bool player = false;
        node.Field("player").Get(player);
        // { "player": false } has no meaning as a reference, so it is refused rather than read as
        // absent.
        if (!player) node.Field("player").Fail("expected true");
        reference.kind = TutorialReference::Kind::Player;
    } else if (node.Has("screen")) {
        node.Field("screen").Get(reference.point);
        reference.kind = TutorialReference::Kind::Screen;
    } else {
        node.Field("ui").Get(reference.name);
        if (reference.name.empty()) node.Field("ui").Fail("expected an interface object's name, found \"\"");
        reference.kind = TutorialReference::Kind::Interface;
    }
    return reference;
}

// Called after ReadReference for the references a kind cannot do without. The message goes to the
// node stored in the reference, which is the place of the missing field itself.
void Require(const TutorialReference& reference, std::string_view field, std::string_view what) {
    if (!reference.IsSet()) reference.node.Fail(Engine::Format("missing required field \"{0}\": {1}", field, what));
}

// An entry is either a bare name, such as "HideCommonCanvas", or an object such as { "do":
// "HideCommonCanvas", "delay": 2 }. The bare form keeps a delay of 0, and the list keeps the order
// of the data.
std::vector<TutorialAction> ReadActions(const JsonReader& step, std::string_view name) {
    std::vector<TutorialAction> actions;
    for (const JsonReader& node : step.Array(name)) {
        TutorialAction action;
        std::string text;
        // Remembers where the name was written, so that a wrong name is reported at "do" in the
        // object form and at the entry itself in the bare form.
        JsonReader nameNode = node;
        if (node.Node()->is_object()) {
            RejectUnknownFields(node, {"do", "delay"});
            nameNode = node.Field("do");
            node.Required("do", text);
            ReadSeconds(node, "delay", action.delay);
        } else {
            node.Get(text);
        }
        // The failure text below repeats these names by hand; a new action has to be added to
        // both.
        const auto kind = ParseNamed<TutorialAction::Kind>(
            text, {{"ActivateGps", TutorialAction::Kind::ActivateGps},
                   {"DeactivateGps", TutorialAction::Kind::DeactivateGps},
                   {"ShowCommonCanvas", TutorialAction::Kind::ShowCommonCanvas},
                   {"HideCommonCanvas", TutorialAction::Kind::HideCommonCanvas},
                   {"CompleteTutorial", TutorialAction::Kind::CompleteTutorial}});
        if (!kind) {
            nameNode.Fail("expected one of ActivateGps, DeactivateGps, ShowCommonCanvas, HideCommonCanvas, CompleteTutorial");
            continue;
        }
        action.kind = *kind;
        actions.push_back(action);
    }
    return actions;
}

// Shared by the Camera target and the camera object inside OpenCage. It does not reject unknown
// fields, because the allowed set differs: Camera also has a target. Each caller's side checks
// that first.
CameraTarget::Settings ReadCamera(const JsonReader& node) {
    CameraTarget::Settings camera;
    ReadSeconds(node, "delay", camera.delay);
    ReadSeconds(node, "blendTime", camera.blendTime);
    ReadSeconds(node, "showDuration", camera.showDuration);
    node.Read("blockControl", camera.blockControl);
    return camera;
}

// ---- one reader per kind: the fields it knows beside "kind", "cleanAfterComplete" and the ones it reads

using Known = std::vector<std::string_view>;

// One row of the table that ReadTarget searches. The field list is checked before the read
// function runs, so a field the function reads but the list omits would be refused as unknown
// whenever the data uses it.
struct KindReader {
    std::string_view kind;
    Known fields;
    void (*read)(const JsonReader& node, TutorialTargetData& data);
};

void ReadWait(const JsonReader& node, TutorialTargetData& data) {
    TargetSettings::Wait wait;
    ReadSeconds(node, "waitTime", wait.waitTime);
    data.settings = wait;
}

void ReadButton(const JsonReader& node, TutorialTargetData& data) {
    data.settings = TargetSettings::Button{};
    // The constructor seeded this slot from a field called "object"; replacing it with the
    // reference read from "button" makes later faults point at the field this kind really has.
    // Build, Heap, Gates and OpenCage fill the slot in the same way.
    data.object = ReadReference(node.Field("button"));
    Require(data.object, "button", "the button to press");
}

void ReadAlienCounter(const JsonReader& node, TutorialTargetData& data) {
    TargetSettings::AlienCounter counter;
    // Without the field the count stays at the struct's default of 3.
    ReadCount(node, "count", counter.count, 1);
    data.settings = counter;
}

void ReadTrigger(const JsonReader& node, TutorialTargetData& data) {
    TargetSettings::Trigger trigger;
    ReadPositive(node, "radius", trigger.radius);
    const JsonReader layers = node.Field("layers");
    if (layers.Exists()) {
        std::vector<int> list;
        layers.Get(list);
        // The default mask holds every layer, so it must be cleared before bits are added. Layers
        // [0, 3] give 1 | 8 = 9. An empty list leaves 0, which matches no layer, while leaving the
        // field out keeps them all.
        trigger.mask = 0;
        for (int layer : list) {
            // The mask has 32 bits, and shifting by a negative amount or by 32 and more is
            // undefined, so the check comes before the shift.
            if (layer < 0 || layer > 31) {
                layers.Fail("expected layers from 0 to 31");
                break;
            }
            trigger.mask |= 1u << layer;
        }
    }
    data.settings = trigger;
    data.target = ReadReference(node.Field("target"));
    Require(data.target, "target", "where the trigger stands");
}

void ReadOpenCage(const JsonReader& node, TutorialTargetData& data) {
    TargetSettings::OpenCage cage;
    node.Read("showWithCamera", cage.showWithCamera);
    const JsonReader camera = node.Field("camera");
    if (camera.Exists() && ExpectObject(camera, "delay, blendTime, showDuration and blockControl")) {
        RejectUnknownFields(camera, {"delay", "blendTime", "showDuration", "blockControl"});
        // Records that the object was written at all: an empty camera object still sets this, with
        // the default timings.
        cage.hasCamera = true;
        cage.camera = ReadCamera(camera);
    }
    data.settings = cage;
    data.object = ReadReference(node.Field("cage"));
    Require(data.object, "cage", "the cage to open");
}

void ReadGates(const JsonReader& node, TutorialTargetData& data) {
    data.settings = TargetSettings::Gates{};
    data.object = ReadReference(node.Field("gate"));
    Require(data.object, "gate", "the level gate");
}

void ReadResource(const JsonReader& node, TutorialTargetData& data) {
    ResourceTarget::Settings resource;
    ReadEnum(node, "resource", resource.type, "expected a resource: Money, Alien or Meat");
    ReadNamed<ResourceTarget::ChangeType>(node, "change", resource.changeType,
                                          {{"Equal", ResourceTarget::ChangeType::Equal},
                                           {"Added", ResourceTarget::ChangeType::Added},
                                           {"Subtracted", ResourceTarget::ChangeType::Subtracted}},
                                          "expected Equal, Added or Subtracted");
    // The minimum is 0 here, so a target can be authored for an amount of nothing.
    ReadCount(node, "count", resource.count, 0);
    data.settings = resource;
}

void ReadCameraTarget(const JsonReader& node, TutorialTargetData& data) {
    // The variant picks its alternative by type, so assigning camera settings is what marks this
    // as a camera target.
    data.settings = ReadCamera(node);
    data.target = ReadReference(node.Field("target"));
    Require(data.target, "target", "what the camera shows");
}

void ReadGpsArrow(const JsonReader& node, TutorialTargetData& data) {
    GpsArrowTarget::Settings arrow;
    node.Read("useNavMesh", arrow.useNavMesh).Read("hidable", arrow.isHidable).Read("text", arrow.text);
    node.Read("hideDistance", arrow.hideDistance).Read("moveDistance", arrow.moveDistance);
    ReadSeconds(node, "moveDuration", arrow.moveDuration);
    data.target = ReadReference(node.Field("target"));
    Require(data.target, "target", "where the arrow leads");
    // No Require follows, because the parent may be left out.
    data.parent = ReadReference(node.Field("parent"));
    data.settings = arrow;
}

void ReadArrow(const JsonReader& node, TutorialTargetData& data) {
    ArrowTarget::Settings arrow;
    node.Read("setParent", arrow.setParent).Read("rotation", arrow.globalRotation);
    ReadSeconds(node, "showDelay", arrow.showDelay);
    ReadSeconds(node, "moveDuration", arrow.moveDuration);
    node.Read("startHeight", arrow.startHeight).Read("moveHeight", arrow.moveHeight);
    data.target = ReadReference(node.Field("target"));
    Require(data.target, "target", "what the arrow stands over");
    data.settings = arrow;
}

void ReadTap(const JsonReader& node, TutorialTargetData& data) {
    TapTarget::Settings tap;
    ReadNamed<TapTarget::TapType>(node, "type", tap.type, {{"UI", TapTarget::TapType::UI}, {"World", TapTarget::TapType::World}},
                                  "expected UI or World");
    node.Read("offset", tap.targetOffset).Read("destinationOffset", tap.destinationOffset);
    ReadCount(node, "tapCount", tap.tapCount, 0);
    data.target = ReadReference(node.Field("target"));
    Require(data.target, "target", "where the hand taps");
    data.destination = ReadReference(node.Field("destination"));
    data.startPoint = ReadReference(node.Field("startPoint"));
    // Both movement flags come from the presence of the references, not from fields of their own.
    // A destination alone makes the hand move between points, a start point alone makes it come
    // from there, and neither leaves both flags false.
    tap.moveBetweenPoints = data.destination.IsSet();
    tap.moveFromStartPoint = data.startPoint.IsSet();
    if (tap.moveBetweenPoints && tap.moveFromStartPoint) node.Field("startPoint").Fail("a tap moves to a destination or from a start point, not both");
    data.settings = tap;
}

void ReadBlackout(const JsonReader& node, TutorialTargetData& data) {
    BlackoutTarget::Settings blackout;
    ReadPositive(node, "scale", blackout.scale);
    node.Read("blockControl", blackout.blockControl);
    for (const JsonReader& image : node.RequiredArray("images")) {
        TutorialReference reference = ReadReference(image);
        // A bare string would read as a level object and a screen point as Screen, so both are
        // refused; only interface objects are accepted as images.
        if (reference.kind != TutorialReference::Kind::Interface) image.Fail("expected { \"ui\": name } of an image");
        data.images.push_back(std::move(reference));
    }
    data.settings = blackout;
}

// The single list of target kinds: a new kind needs a row here and an alternative in
// TargetSettings::Any. The table is built on the first call and then shared. Its row order is also
// the order of TargetKinds and of the kinds named in the failure text. Read functions are plain
// pointers, so lambdas used here cannot capture anything.
const std::vector<KindReader>& Readers() {
    static const std::vector<KindReader> readers = {
        {"Wait", {"waitTime"}, ReadWait},
        {"Joystick", {}, [](const JsonReader&, TutorialTargetData& data) { data.settings = TargetSettings::Joystick{}; }},
        {"Button", {"button"}, ReadButton},
        {"CompleteTutorial", {}, [](const JsonReader&, TutorialTargetData& data) {
             data.settings = TargetSettings::CompleteTutorial{};
         }},
        {"AlienCounter", {"count"}, ReadAlienCounter},
        {"Trigger", {"target", "radius", "layers"}, ReadTrigger},
        {"OpenCage", {"cage", "showWithCamera", "camera"}, ReadOpenCage},
        {"Gates", {"gate"}, ReadGates},
        {"Resource", {"resource", "change", "count"}, ReadResource},
        {"Camera", {"target", "delay", "blendTime", "showDuration", "blockControl"}, ReadCameraTarget},
        {"GpsArrow", {"target", "parent", "useNavMesh", "hidable", "hideDistance", "moveDistance", "moveDuration", "text"},
         ReadGpsArrow},
        {"Arrow", {"target", "setParent", "rotation", "showDelay", "startHeight", "moveHeight", "moveDuration"}, ReadArrow},
        {"Tap", {"target", "type", "offset", "destination", "destinationOffset", "startPoint", "tapCount"}, ReadTap},
        {"Blackout", {"images", "scale", "blockControl"}, ReadBlackout},
        {"PlayerUpgrade", {"index"}, [](const JsonReader& node, TutorialTargetData& data) {
             TargetSettings::PlayerUpgrade upgrade;
             ReadCount(node, "index", upgrade.index, 0);
             data.settings = upgrade;
         }},
        {"Build", {"building"}, [](const JsonReader& node, TutorialTargetData& data) {
             data.settings = TargetSettings::Build{};
             data.object = ReadReference(node.Field("building"));
             Require(data.object, "building", "the building to build");
         }},
        {"Heap", {"heap", "onReceived"}, [](const JsonReader& node, TutorialTargetData& data) {
             TargetSettings::Heap heap;
             node.Read("onReceived", heap.onReceived);
             data.settings = heap;
             data.object = ReadReference(node.Field("heap"));
             Require(data.object, "heap", "the heap to watch");
         }},
        {"UpgradePet", {}, [](const JsonReader&, TutorialTargetData& data) { data.settings = TargetSettings::UpgradePet{}; }},
        {"WaitPetUpgrade", {}, [](const JsonReader&, TutorialTargetData& data) {
             data.settings = TargetSettings::WaitPetUpgrade{};
         }},
    };
    return readers;
}

// Goes in a fixed order: find the row by kind, check the field names against it, then let its
// function fill the settings and references. The kind has to come first because the allowed fields
// depend on it.
TutorialTargetData ReadTarget(const JsonReader& node) {
    TutorialTargetData data(node);
    if (!ExpectObject(node, "kind and the kind's fields")) return data;
    node.Required("kind", data.kind);
    node.Read("cleanAfterComplete", data.cleanAfterComplete);
    const auto& readers = Readers();
    const auto found = std::ranges::find(readers, std::string_view(data.kind), &KindReader::kind);
    if (found == readers.end()) {
        std::string kinds;
        for (const KindReader& reader : readers) kinds += (kinds.empty() ? "" : ", ") + std::string(reader.kind);
        node.Field("kind").Fail("expected a target kind: " + kinds);
        return data;
    }
    for (const auto& [name, field] : node.Members()) {
        // These two belong to every kind and were read above, so the rows do not list them.
        if (name == "kind" || name == "cleanAfterComplete") continue;
        if (std::ranges::find(found->fields, std::string_view(name)) == found->fields.end()) {
            // For example, "count" on a Wait target fails here, although AlienCounter would accept
            // it.
            field.Fail(Engine::Format("unknown field for a {0} target", data.kind));
        }
    }
    found->read(node, data);
    return data;
}

// Reads one step and, through its "steps", the whole subtree under it. Any field added to a step
// must also be named in the list of known fields, or data using it is refused.
TutorialStepData ReadStep(const JsonReader& node) {
    TutorialStepData step;
    if (!ExpectObject(node, "a step's name, order, group, text, timings, actions, targets and steps")) return step;
    RejectUnknownFields(node, {"name", "order", "group", "text", "actionDelay", "preActionDelay", "postActionDelay",
                               "preAction", "action", "postAction", "sendEvent", "customEvent", "targets", "steps"});
    TutorialElement::Settings& settings = step.settings;
    node.Required("name", step.name);
    if (step.name.empty()) node.Field("name").Fail("expected a step name, found \"\"");
    node.Read("order", settings.order).Read("group", settings.group).Read("text", settings.stepText);
    if (settings.group < 0) node.Field("group").Fail("expected a group of 0 or more");
    ReadSeconds(node, "actionDelay", settings.actionDelay);
    ReadSeconds(node, "preActionDelay", settings.preActionDelay);
    ReadSeconds(node, "postActionDelay", settings.postActionDelay);
    node.Read("sendEvent", settings.sendEvent);
    const JsonReader custom = node.Field("customEvent");
    if (custom.Exists() && ExpectObject(custom, "name and number")) {
        RejectUnknownFields(custom, {"name", "number"});
        // Writing the object is what turns the custom event on. Its name is then required, while
        // the number may be left out.
        settings.customEvent = true;
        custom.Required("name", settings.customEventName).Read("number", settings.customEventNumber);
    }
    step.preAction = ReadActions(node, "preAction");
    step.action = ReadActions(node, "action");
    step.postAction = ReadActions(node, "postAction");
    // These flags are derived from the lists, so an empty array means the same as no field, and a
    // flag cannot disagree with its list.
    settings.doPreAction = !step.preAction.empty();
    settings.doAction = !step.action.empty();
    settings.doPostAction = !step.postAction.empty();
    for (const JsonReader& target : node.Array("targets")) step.targets.push_back(ReadTarget(target));
    // Children are kept nested in the order written; no sorting by "order" or "group" happens
    // here.
    for (const JsonReader& child : node.Array("steps")) step.children.push_back(ReadStep(child));
    return step;
}

} // namespace

// Parses without touching the cache, so each call builds a new record. The steps array is
// required, while the two wait flags fall back to their defaults.
TutorialData TutorialData::Read(const JsonReader& reader) {
    TutorialData data;
    data.source = reader.Source();
    if (!ExpectObject(reader, "waitForPrefabTutorial, waitTapToPlay and steps")) return data;
    RejectUnknownFields(reader, {"waitForPrefabTutorial", "waitTapToPlay", "steps"});
    reader.Read("waitForPrefabTutorial", data.waitForPrefabTutorial).Read("waitTapToPlay", data.waitTapToPlay);
    for (const JsonReader& step : reader.RequiredArray("steps")) data.steps.push_back(ReadStep(step));
    return data;
}

namespace {
// Lives until the program ends, and nothing erases an entry, so a file edited after its first load
// is not read again in the same run. Callers share the records, which are const for that reason.
std::map<std::string, std::shared_ptr<const TutorialData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const TutorialData>, std::less<>> cache;
    return cache;
}
} // namespace

std::shared_ptr<const TutorialData> TutorialData::Load(std::string_view relativePath) {
    // Normalizing makes different spellings share one entry: "tutorials/./a.json" and
    // "tutorials/a.json" give the same key. It works on the text of the path alone and does not
    // resolve links.
    const std::string key = Engine::AuthoredData::PathOf(relativePath).lexically_normal().string();
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    // The entry is added only after reading has finished, so a file whose reading throws leaves
    // nothing in the cache.
    auto data = std::make_shared<const TutorialData>(Read(Engine::AuthoredData::Open(relativePath)));
    cache.emplace(key, data);
    return data;
}

// Fills the cache ahead of use by calling Load on each file found. A folder that does not exist
// counts as one without tutorials and is no error.
void TutorialData::LoadFolder(std::string_view relativeFolder) {
    const std::filesystem::path folder = Engine::AuthoredData::PathOf(relativeFolder);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // Looks only at the folder itself, not at subfolders, and the extension must match in
        // case: "A.JSON" is passed over.
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // Load resolves its argument against the assets, so the path is rebuilt from the
            // relative folder instead of using the entry's full path.
            files.push_back((std::filesystem::path(relativeFolder) / entry.path().filename()).generic_string());
        }
    }
    // Directory iteration has no defined order; sorting makes the files load in the same order
    // each time, so with several wrong files the same one is met first.
    std::ranges::sort(files);
    for (const std::string& file : files) Load(file);
}

// The views point at the string literals in the table, so they stay valid after the returned
// vector is gone.
std::vector<std::string_view> TutorialData::TargetKinds() {
    std::vector<std::string_view> kinds;
    for (const KindReader& reader : Readers()) kinds.push_back(reader.kind);
    return kinds;
}

} // namespace Gameplay::Tutorials
