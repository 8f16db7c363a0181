/*
 * Stores template builders by name in one registry that all the static methods share.
 */
#include "engine/core/Templates.h"

#include <map>

namespace Engine {

namespace {
// Created on first use, so registering from another file's static initialiser works in any order.
// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> registry;
    return registry;
}
} // namespace

void Templates::Register(std::string name, TemplateBuilder builder) { Registry()[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) { return Find(name) != nullptr; }

const TemplateBuilder* Templates::Find(std::string_view name) {
    auto found = Registry().find(name);
    // Map entries do not move when others are added or removed, so the pointer holds until this
    // name is unregistered. Registering the name again changes the builder it points to.
    return found == Registry().end() ? nullptr : &found->second;
}

void Templates::Unregister(std::string_view name) {
    auto found = Registry().find(name);
    if (found != Registry().end()) Registry().erase(found);
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    // The map iterates in key order, so the names come out sorted.
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}

} // namespace Engine
