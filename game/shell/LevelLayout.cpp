/*
 * Reads a level document into entries and later builds them into scene objects. Reading checks the
 * shape of the document, its ids and its placements, but leaves each entry's parameters as a JSON
 * node for the component that understands them. Instantiate then works in three passes: it
 * confirms that the templates exist, builds the entries in order, and links them by id. The list
 * of roots runs parallel to the list of entries, and linking relies on that shared index.
 */
#include "game/shell/LevelLayout.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/base/Format.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonGlmFields.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/infrastructure/ILevelLinks.h"
#include "game/infrastructure/ILevelParameters.h"
#include "game/infrastructure/UniqueID.h"

namespace Infrastructure {

namespace {

using Engine::JsonReader;

// Looks into the node directly, so optional fields are tested with Exists() before they come here.
bool ExpectObject(const JsonReader& node, std::string_view what) {
    if (node.Node()->is_object()) return true;
    node.Fail(Engine::Format("expected an object of {0}", what));
    return false;
}

void ReadPlacement(const JsonReader& node, LevelLayout::Placement& placement) {
    node.Read("position", placement.position, AuthoredRange::kPosition)
        .Read("rotation", placement.rotation, AuthoredRange::kAngle);
}

// Looks only at the root's own components, not at its children, and the first one that reads
// parameters wins; a second such component on the same root would get none.
ILevelParameters* ParameterReaderOf(const Engine::SceneObject& root) {
    for (const auto& component : root.Components()) {
        if (auto* reader = dynamic_cast<ILevelParameters*>(component.get())) return reader;
    }
    return nullptr;
}

} // namespace

LevelLayout LevelLayout::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath), std::filesystem::path(relativePath).stem().string());
}

LevelLayout LevelLayout::Read(const JsonReader& reader, std::string saveScope) {
    LevelLayout layout(reader);
    layout._saveScope = std::move(saveScope);
    if (!ExpectObject(reader, "playerStart and objects")) return layout;
    reader.RejectUnknownFields({"playerStart", "objects"});

    const JsonReader start = reader.Field("playerStart");
    if (start.Exists() && ExpectObject(start, "position and rotation")) {
        start.RejectUnknownFields({"position", "rotation"});
        ReadPlacement(start, layout._playerStart);
    }

    // The limit is applied before the loop, ahead of reading any entry.
    LimitElements(reader, "objects", kMaxObjects);
    for (const JsonReader& node : reader.RequiredArray("objects")) {
        if (!ExpectObject(node, "template, id, position, rotation, scale and parameters")) continue;
        node.RejectUnknownFields({"template", "id", "position", "rotation", "scale", "parameters"});
        Entry entry(node);
        node.Required("template", entry.templateName).Read("id", entry.id);
        if (entry.templateName.empty()) node.Field("template").Fail("expected a template name, found \"\"");
        ReadPlacement(node, entry.placement);
        node.Read("scale", entry.scale, kEntryScale);
        // Only the outer shape is checked here; the fields inside are read in Build, by the
        // template's own component.
        const JsonReader parameters = node.Field("parameters");
        if (parameters.Exists()) ExpectObject(parameters, "the template's parameters");
        // Searched before the entry is added, so it cannot match itself. Entries without an id are
        // exempt, and any number of them may exist.
        const bool repeated = !entry.id.empty() && std::ranges::find(layout._entries, entry.id, &Entry::id) !=
                                                       layout._entries.end();
        if (repeated) node.Field("id").Fail(Engine::Format("the id \"{0}\" is already used", entry.id));
        layout._entries.push_back(std::move(entry));
    }
    return layout;
}

std::vector<Engine::SceneObject*> LevelLayout::Instantiate(Engine::World& world, Engine::Transform* parent) const {
    // A pass of its own ahead of building, because Build dereferences the found template without
    // testing it.
    for (const Entry& entry : _entries) {
        if (!Engine::Templates::Has(entry.templateName)) {
            entry.node.Field("template").Fail(Engine::Format("no template named \"{0}\" is registered", entry.templateName));
        }
    }
    std::vector<Engine::SceneObject*> roots;
    roots.reserve(_entries.size());
    for (const Entry& entry : _entries) roots.push_back(&Build(world, entry, parent));
    // Linking waits until every root exists, so an entry may refer to one that stands later in the
    // document.
    Link(roots);
    return roots;
}

void LevelLayout::Link(const std::vector<Engine::SceneObject*>& roots) const {
    const ILevelLinks::FindObject find = [&](std::string_view id) -> Engine::SceneObject* {
        // Without this test an empty id would match the first entry that has none. An unknown id
        // also gives null, so components that link must expect it.
        if (id.empty()) return nullptr;
        for (size_t i = 0; i < _entries.size() && i < roots.size(); ++i) {
            if (_entries[i].id == id) return roots[i];
        }
        return nullptr;
    };
    for (size_t i = 0; i < _entries.size() && i < roots.size(); ++i) {
        for (const auto& component : roots[i]->Components()) {
            if (auto* links = dynamic_cast<ILevelLinks*>(component.get())) {
                links->LinkLevelObjects(_entries[i].Parameters(), find);
            }
        }
    }
}

std::string LevelLayout::UniqueIdOf(const Entry& entry) const {
    // An empty id stays empty even with a scope; otherwise all nameless entries of "level_2" would
    // share the id "level_2/".
    if (entry.id.empty() || _saveScope.empty()) return entry.id;
    return _saveScope + "/" + entry.id;
}

Engine::SceneObject& LevelLayout::Build(Engine::World& world, const Entry& entry, Engine::Transform* parent) const {
    const Engine::TemplateBuilder& builder = *Engine::Templates::Find(entry.templateName);
    // Placement, name, id and parameters are all set inside the Construct callback, before the
    // creation call. LevelBlock shows why: its Awake bakes the navigation geometry from the size
    // and transform it finds at that moment.
    return world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = builder(w);
        Engine::Transform& transform = root.GetTransform();
        if (parent) transform.SetParent(parent, false);
        transform.SetLocalPositionAndRotation(entry.placement.position, Engine::Euler(entry.placement.rotation));
        // Multiplied into the scale the builder left: a template at 2 with an entry scale of 1.5
        // ends at 3.
        transform.SetLocalScale(transform.GetLocalScale() * entry.scale);
        if (!entry.id.empty()) {
            root.SetName(entry.id);
            // A template without a UniqueID on its root takes the id only as its object name.
            if (auto* identity = root.GetComponent<UniqueID>()) identity->SetID(UniqueIdOf(entry));
        }
        const JsonReader parameters = entry.Parameters();
        // The reader is called even when the entry gives no parameters, so it must cope with an
        // absent node. Parameters given to a template that has no reader are a fault, so they are
        // not silently ignored.
        if (ILevelParameters* reader = ParameterReaderOf(root)) {
            reader->ReadLevelParameters(parameters);
        } else if (parameters.Exists()) {
            parameters.Fail(Engine::Format("the template \"{0}\" takes no parameters", entry.templateName));
        }
        return root;
    });
}

} // namespace Infrastructure
