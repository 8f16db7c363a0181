#pragma once
// The level table of one player upgrade, authored level by level: each level holds the upgrade's value while the
// player is at it and the price of the next level. Every lookup clamps the level into the table, so a saved level
// past the end reads as the last level and a negative one as the first.
#include "engine/storage/JsonReader.h"
#include "game/economy/ResourceCost.h"
#include "game/progression/IProgressStatData.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Gameplay::Characters {

template <typename T>
class ProgressStatLevel {
public:
    ProgressStatLevel() = default;
    ProgressStatLevel(Resources::ResourceCost cost, T value) : _cost(cost), _value(std::move(value)) {}

    const Resources::ResourceCost& Cost() const { return _cost; }   // price of going on to the next level
    const T& Value() const { return _value; }

private:
    template <typename>
    friend struct Engine::JsonField;

    Resources::ResourceCost _cost;
    T _value{};
};

template <typename T>
class ProgressStatData final : public IProgressStatData {
public:
    ProgressStatData() = default;
    ProgressStatData(std::string icon, std::string name, std::string description,
                     std::vector<ProgressStatLevel<T>> levels)
        : _icon(std::move(icon)), _name(std::move(name)), _description(std::move(description)),
          _levels(std::move(levels)) {}

    const std::string& Icon() const override { return _icon; }
    const std::string& Name() const override { return _name; }
    const std::string& Description() const override { return _description; }
    int LevelCount() const override { return static_cast<int>(_levels.size()); }
    const std::vector<ProgressStatLevel<T>>& Levels() const { return _levels; }

    std::vector<Resources::ResourceCost> LevelCosts() const override {
        std::vector<Resources::ResourceCost> costs;
        costs.reserve(_levels.size());
        for (const ProgressStatLevel<T>& level : _levels) costs.push_back(level.Cost());
        return costs;
    }

    // Clamped into [0, LevelCount - 1]; an empty table (refused when loading) reads as a default level.
    const ProgressStatLevel<T>& GetLevel(int index) const {
        static const ProgressStatLevel<T> kNone;
        if (_levels.empty()) return kNone;
        return _levels[static_cast<size_t>(std::clamp(index, 0, LevelCount() - 1))];
    }
    const T& GetValue(int level) const { return GetLevel(level).Value(); }
    const Resources::ResourceCost& GetLevelCost(int level) const override { return GetLevel(level).Cost(); }

private:
    friend struct Engine::JsonField<ProgressStatData<T>>;

    std::string _icon;
    std::string _name;
    std::string _description;
    std::vector<ProgressStatLevel<T>> _levels;
};

} // namespace Gameplay::Characters

// {"icon", "name", "description", "levels": [{"cost": {...}, "value": ...}, ...]}: every field of every level is
// required, and the table needs at least one level. Read with a NumberRange, every level's value lies within it.
template <typename T>
struct Engine::JsonField<Gameplay::Characters::ProgressStatLevel<T>> {
    static void Read(const JsonReader& node, Gameplay::Characters::ProgressStatLevel<T>& level) {
        node.Required("cost", level._cost).Required("value", level._value);
    }
    static void Read(const JsonReader& node, Gameplay::Characters::ProgressStatLevel<T>& level, NumberRange range) {
        node.Required("cost", level._cost).Required("value", level._value, range);
    }
};

template <typename T>
struct Engine::JsonField<Gameplay::Characters::ProgressStatData<T>> {
    static void Read(const JsonReader& node, Gameplay::Characters::ProgressStatData<T>& table) {
        ReadHeader(node, table);
        node.Required("levels", table._levels);
        RequireLevels(node, table);
    }
    static void Read(const JsonReader& node, Gameplay::Characters::ProgressStatData<T>& table, NumberRange range) {
        ReadHeader(node, table);
        node.Required("levels", table._levels, range);
        RequireLevels(node, table);
    }

private:
    static void ReadHeader(const JsonReader& node, Gameplay::Characters::ProgressStatData<T>& table) {
        node.RejectUnknownFields({"icon", "name", "description", "levels"});
        node.Required("icon", table._icon).Required("name", table._name).Required("description", table._description);
    }
    static void RequireLevels(const JsonReader& node, const Gameplay::Characters::ProgressStatData<T>& table) {
        if (node.Ok() && table._levels.empty()) node.Field("levels").Fail("expected at least one level, found none");
    }
};
