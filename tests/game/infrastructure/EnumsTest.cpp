/*
 * Pins the game's enumerations through the reflection helpers. NumberedNames walks the members of
 * one enumeration, checks that their numbers run 0, 1, 2 and so on, and joins their names into one
 * string to compare with the expected list. The other tests cover turning values into names and
 * back, including values and texts that match no member, and calling ToString from a namespace
 * that has its own.
 */
#include "game/infrastructure/Enums.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Infrastructure;

// The names in declaration order, after checking that each member's number is its position: the numbers are
// stored in saves, so this pins them.
template <typename E>
std::string NumberedNames() {
    std::string names;
    int expected = 0;
    for (const EnumMember<E>& member : EnumMembers<E>()) {
        // A gap or a swapped number fails here with the member's name, while the joined string
        // catches renamed, added or removed members.
        EXPECT_EQ(static_cast<int>(member.value), expected) << member.name;
        ++expected;
        if (!names.empty()) names += ' ';
        names += member.name;
    }
    return names;
}

TEST(Enums, MembersKeepTheirNamesAndNumbers) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    const Case cases[] = {
        {NumberedNames<Enums::ResourceType>(), "Money Alien Meat"},
        {NumberedNames<Enums::ParticleType>(),
         "None Poof GunFire Hit SmokeWhite SmokeDark Death Upgrade Trail Explosion PetHeal BackpackPoof LockOpen "
         "AlienBlood AlienHit PetHit BigPoof"},
        {NumberedNames<Enums::AdsResult>(), "None Success NotAvailable Start Fail Watched Canceled Clicked"},
        {NumberedNames<Enums::ResourceCarryType>(), "Default Follow"},
        {NumberedNames<Enums::TeamType>(), "None Player Enemy"},
        {NumberedNames<Enums::CharacterType>(), "None Player Alien"},
        {NumberedNames<Enums::CostType>(), "Free Resource Blocked"},
        {NumberedNames<UpgradeType>(), "CaptureRadius MoveSpeed CaptureSpeed BackpackCapacity GroupCapture"},
        {NumberedNames<PetType>(), "GermanShepherd Doberman JackRussellTerrier"},
        {NumberedNames<PetStage>(), "Small Default Ultra"},
        {NumberedNames<MyHapticTypes>(),
         "LightImpact MediumImpact HeavyImpact RigidImpact SoftImpact Selection Failure Success Warning"},
    };
    // Inserting a member in the middle changes the string and so fails, even though the numbers
    // still run without gaps.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Enums, NamesAndParsing) {
    EXPECT_EQ(ToString(Enums::ParticleType::PetHit), "PetHit");
    EXPECT_EQ(ToString(static_cast<PetType>(7)), "7") << "a value outside the enumeration reads as its number";
    // EnumName gives an empty name for an undefined value, where ToString falls back to the
    // number.
    EXPECT_EQ(EnumName(static_cast<PetType>(-1)), "");
    EXPECT_TRUE(IsDefined(PetStage::Ultra));
    // UpgradeType has five members numbered 0 to 4, so 5 is the first value past the end.
    EXPECT_FALSE(IsDefined(static_cast<UpgradeType>(5)));
    EXPECT_EQ(ParseEnum<UpgradeType>("GroupCapture"), UpgradeType::GroupCapture);
    // Parsing is case-sensitive, and a text that matches nothing gives nullopt, not a default
    // member.
    EXPECT_EQ(ParseEnum<UpgradeType>("groupCapture"), std::nullopt);
    EXPECT_EQ(ParseEnum<Enums::ResourceType>(""), std::nullopt);
}

} // namespace

// Game code in its own namespaces, with names of its own that hide the global ones, still reaches the names.
namespace Gameplay::Resources {
// Ordinary lookup stops at this overload, so the calls below depend on the enumeration argument to
// bring in the other ToString.
[[maybe_unused]] static std::string ToString(int value) { return std::to_string(value); }

TEST(Enums, NamesAreFoundFromOtherNamespaces) {
    EXPECT_EQ(ToString(Infrastructure::Enums::ResourceType::Meat), "Meat");
    EXPECT_EQ(ToString(Infrastructure::PetType::Doberman), "Doberman");
}
} // namespace Gameplay::Resources
