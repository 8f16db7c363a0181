/*
 * Gives the shared enumerations fixed numbers and pairs each with an EnumTraits specialisation
 * that lists its values beside their names. The enumerations come first, some in the nested Enums
 * namespace and some directly in Infrastructure, and the tables follow in the same order. A new
 * member needs two edits, the enumerator and its row in the matching table, because nothing here
 * ties the two together.
 */
#pragma once
// The enumerations every subsystem shares. Their numbers are stored (saved pets, balances, upgrade levels)
// and used as table keys, so members are never renumbered.
#include "game/infrastructure/EnumText.h"

#include <cstdint>

namespace Infrastructure {

namespace Enums {

// There is no empty member: a value-initialised ResourceType is 0 and reads as Money, so "no
// resource" has to be expressed some other way.
enum class ResourceType : int32_t { Money = 0, Alien = 1, Meat = 2 };

enum class ParticleType : int32_t {
    None = 0,
    Poof = 1,
    GunFire = 2,
    Hit = 3,
    SmokeWhite = 4,
    SmokeDark = 5,
    Death = 6,
    Upgrade = 7,
    Trail = 8,
    Explosion = 9,
    PetHeal = 10,
    BackpackPoof = 11,
    LockOpen = 12,
    AlienBlood = 13,
    AlienHit = 14,
    PetHit = 15,
    BigPoof = 16,
};

enum class AdsResult : int32_t {
    None = 0,
    Success = 1,
    NotAvailable = 2,
    Start = 3,
    Fail = 4,
    Watched = 5,
    Canceled = 6,
    Clicked = 7,
};

enum class ResourceCarryType : int32_t { Default = 0, Follow = 1 };

enum class TeamType : int32_t { None = 0, Player = 1, Enemy = 2 };

// Player is 1 here and in TeamType, but 2 is Alien here and Enemy there. Scoped enumerations do
// not convert implicitly, so one cannot be passed for the other by accident.
enum class CharacterType : int32_t { None = 0, Player = 1, Alien = 2 };

// The zero value is Free, so a cost type left value-initialised reads as Free and not as Blocked.
enum class CostType : int32_t { Free = 0, Resource = 1, Blocked = 2 };

// Found by argument-dependent lookup from any namespace: ToString(Enums::ResourceType::Meat).
using Infrastructure::EnumName;
using Infrastructure::IsDefined;
using Infrastructure::ToString;

} // namespace Enums

// Declared in Infrastructure itself, where argument-dependent lookup already finds ToString and
// its companions, so it needs none of the using declarations that Enums has.
enum class UpgradeType : int32_t {
    CaptureRadius = 0,
    MoveSpeed = 1,
    CaptureSpeed = 2,
    BackpackCapacity = 3,
    GroupCapture = 4,
};

enum class PetType : int32_t { GermanShepherd = 0, Doberman = 1, JackRussellTerrier = 2 };

// Default is 1 and not the zero value: PetStage{} is Small.
enum class PetStage : int32_t { Small = 0, Default = 1, Ultra = 2 };

// Has the same names, order and numbers (0 to 8) as HapticPreset but is a separate type. A
// conversion by number between the two holds only while both lists stay aligned.
enum class MyHapticTypes : int32_t {
    LightImpact = 0,
    MediumImpact = 1,
    HeavyImpact = 2,
    RigidImpact = 3,
    SoftImpact = 4,
    Selection = 5,
    Failure = 6,
    Success = 7,
    Warning = 8,
};

template <>
struct EnumTraits<Enums::ResourceType> {
    using enum Enums::ResourceType;
    static constexpr EnumMember<Enums::ResourceType> Members[] = {{Money, "Money"}, {Alien, "Alien"}, {Meat, "Meat"}};
};

template <>
struct EnumTraits<Enums::ParticleType> {
    using enum Enums::ParticleType;
    // Each row carries its own value, so a name belongs to its enumerator and not to the row's
    // position.
    static constexpr EnumMember<Enums::ParticleType> Members[] = {
        {None, "None"},
        {Poof, "Poof"},
        {GunFire, "GunFire"},
        {Hit, "Hit"},
        {SmokeWhite, "SmokeWhite"},
        {SmokeDark, "SmokeDark"},
        {Death, "Death"},
        {Upgrade, "Upgrade"},
        {Trail, "Trail"},
        {Explosion, "Explosion"},
        {PetHeal, "PetHeal"},
        {BackpackPoof, "BackpackPoof"},
        {LockOpen, "LockOpen"},
        {AlienBlood, "AlienBlood"},
        {AlienHit, "AlienHit"},
        {PetHit, "PetHit"},
        {BigPoof, "BigPoof"},
    };
};

template <>
struct EnumTraits<Enums::AdsResult> {
    using enum Enums::AdsResult;
    static constexpr EnumMember<Enums::AdsResult> Members[] = {
        {None, "None"},   {Success, "Success"}, {NotAvailable, "NotAvailable"}, {Start, "Start"},
        {Fail, "Fail"},   {Watched, "Watched"}, {Canceled, "Canceled"},         {Clicked, "Clicked"},
    };
};

template <>
struct EnumTraits<Enums::ResourceCarryType> {
    using enum Enums::ResourceCarryType;
    static constexpr EnumMember<Enums::ResourceCarryType> Members[] = {{Default, "Default"}, {Follow, "Follow"}};
};

template <>
struct EnumTraits<Enums::TeamType> {
    using enum Enums::TeamType;
    static constexpr EnumMember<Enums::TeamType> Members[] = {{None, "None"}, {Player, "Player"}, {Enemy, "Enemy"}};
};

// None and Player are also TeamType members; each using enum is confined to its own struct, so the
// short names do not clash.
template <>
struct EnumTraits<Enums::CharacterType> {
    using enum Enums::CharacterType;
    static constexpr EnumMember<Enums::CharacterType> Members[] = {{None, "None"}, {Player, "Player"}, {Alien, "Alien"}};
};

template <>
struct EnumTraits<Enums::CostType> {
    using enum Enums::CostType;
    static constexpr EnumMember<Enums::CostType> Members[] = {{Free, "Free"}, {Resource, "Resource"}, {Blocked, "Blocked"}};
};

template <>
struct EnumTraits<UpgradeType> {
    using enum UpgradeType;
    static constexpr EnumMember<UpgradeType> Members[] = {
        {CaptureRadius, "CaptureRadius"}, {MoveSpeed, "MoveSpeed"},       {CaptureSpeed, "CaptureSpeed"},
        {BackpackCapacity, "BackpackCapacity"}, {GroupCapture, "GroupCapture"},
    };
};

template <>
struct EnumTraits<PetType> {
    using enum PetType;
    static constexpr EnumMember<PetType> Members[] = {
        {GermanShepherd, "GermanShepherd"}, {Doberman, "Doberman"}, {JackRussellTerrier, "JackRussellTerrier"}};
};

template <>
struct EnumTraits<PetStage> {
    using enum PetStage;
    static constexpr EnumMember<PetStage> Members[] = {{Small, "Small"}, {Default, "Default"}, {Ultra, "Ultra"}};
};

template <>
struct EnumTraits<MyHapticTypes> {
    using enum MyHapticTypes;
    static constexpr EnumMember<MyHapticTypes> Members[] = {
        {LightImpact, "LightImpact"}, {MediumImpact, "MediumImpact"}, {HeavyImpact, "HeavyImpact"},
        {RigidImpact, "RigidImpact"}, {SoftImpact, "SoftImpact"},     {Selection, "Selection"},
        {Failure, "Failure"},         {Success, "Success"},           {Warning, "Warning"},
    };
};

} // namespace Infrastructure
