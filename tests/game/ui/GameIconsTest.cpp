/*
 * Checks the game's icon set by reading the pixels behind its sprites and by looking sprites up
 * under their authored names. A sprite leads to its texture's picture, and its uv corner to one
 * square cell there, which is reduced to a coverage and a colour hash. The last test keeps the
 * whole picture as a screenshot for a person to look at.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/ui/UiTextures.h"
#include "game/ui/icons/GameIcons.h"
#include "tests/support/Screenshots.h"

namespace UI::Icons {
namespace {

using Infrastructure::PetStage;
using Infrastructure::PetType;
using Infrastructure::UpgradeType;

// The share of opaque texels in a sprite's cell, and a hash of its colours: a painted picture covers a
// good part of its cell, and two different pictures never hash alike.
struct CellLook {
    double opaque = 0.0;
    std::size_t hash = 0;
};

// An unknown texture gives a zero look, which then fails the coverage check instead of reading
// through a null picture.
CellLook LookAt(const Engine::UI::Sprite& sprite) {
    const Engine::UI::UiTextures::Picture* picture = Engine::UI::UiTextures::Find(sprite.texture);
    if (!picture) return {};
    // The uv corner is a fraction of the picture. Adding 0.5 before the truncating cast rounds to
    // the nearest texel, so a product of 63.9999 still gives 64 and the cell does not start one
    // texel early.
    const int left = static_cast<int>(sprite.uv.x * static_cast<float>(picture->width) + 0.5f);
    const int top = static_cast<int>(sprite.uv.y * static_cast<float>(picture->height) + 0.5f);
    CellLook look;
    int opaque = 0;
    for (int y = top; y < top + GameIcons::kCell; ++y) {
        for (int x = left; x < left + GameIcons::kCell; ++x) {
            // Rows follow one another at four bytes a texel: in a picture 256 wide, x 2 and y 1
            // give (256 + 2) * 4 = 1032.
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture->width) + static_cast<std::size_t>(x)) * 4;
            // Texels less than half opaque count neither for the coverage nor for the hash.
            if (picture->rgba[at + 3] < 128) continue;
            ++opaque;
            // Multiplying by 31 makes the order of the colours count, and unsigned overflow simply
            // wraps. Positions are not mixed in.
            look.hash = look.hash * 31 + picture->rgba[at] * 7 + picture->rgba[at + 1] * 3 + picture->rgba[at + 2];
        }
    }
    look.opaque = static_cast<double>(opaque) / (GameIcons::kCell * GameIcons::kCell);
    return look;
}

TEST(GameIcons, EveryBreedStageAndUpgradeHasItsOwnPaintedPicture) {
    const GameIcons& icons = GameIcons::Default();
    std::set<std::size_t> hashes;
    int pictures = 0;
    const auto check = [&](const Engine::UI::Sprite& sprite, const std::string& what) {
        const CellLook look = LookAt(sprite);
        EXPECT_GT(look.opaque, 0.15) << what << " covers a good part of its cell";
        hashes.insert(look.hash);
        ++pictures;
    };
    for (const PetType type : {PetType::GermanShepherd, PetType::Doberman, PetType::JackRussellTerrier}) {
        for (const PetStage stage : {PetStage::Small, PetStage::Default, PetStage::Ultra}) {
            check(icons.Pet(type, stage), "pet " + std::to_string(static_cast<int>(type)) + "/" +
                                              std::to_string(static_cast<int>(stage)));
        }
    }
    // Relies on the upgrade types being numbered from 0 to 4.
    for (int upgrade = 0; upgrade < 5; ++upgrade) {
        check(icons.Upgrade(static_cast<UpgradeType>(upgrade)), "upgrade " + std::to_string(upgrade));
    }
    // The set drops equal hashes, so its size matches the 9 pets plus 5 upgrades, 14 in all, only
    // when every hash differs.
    EXPECT_EQ(static_cast<int>(hashes.size()), pictures) << "no two pictures are alike";
}

struct NameCase {
    const char* name;
    PetType type;
    PetStage stage;
};
// Each row takes another prefix, breed and stage, so the three together cover every value of each
// part once.
constexpr NameCase kNameCases[] = {
    {"pet_gs_small", PetType::GermanShepherd, PetStage::Small},
    {"card_dob_default", PetType::Doberman, PetStage::Default},
    {"team_jrt_ultra", PetType::JackRussellTerrier, PetStage::Ultra},
};

TEST(GameIcons, AuthoredNamesFindTheirPictures) {
    const GameIcons& icons = GameIcons::Default();
    // Compares addresses: Find must hand back the very sprite that Pet refers to, not an equal
    // copy.
    for (const NameCase& entry : kNameCases) EXPECT_EQ(icons.Find(entry.name), &icons.Pet(entry.type, entry.stage)) << entry.name;
    EXPECT_EQ(icons.Find("upgrade_move_speed"), &icons.Upgrade(UpgradeType::MoveSpeed));
    EXPECT_EQ(icons.Find("card_back_ultra"), &icons.CardBack(PetStage::Ultra));
    EXPECT_EQ(icons.Find("progress_bar_blocked"), &icons.Get(GameIcon::StageBlocked));
    // A known breed with an unknown stage, then an unknown breed with a known stage: one wrong
    // part is enough for null.
    EXPECT_EQ(icons.Find("pet_gs_tiny"), nullptr);
    EXPECT_EQ(icons.Find("pet_cat_small"), nullptr);
    EXPECT_NE(icons.Find("Coin"), nullptr) << "the engine's built-in sprites are found too";
}

TEST(GameIcons, ThePictureIsKeptToLookAt) {
    const GameIcons& icons = GameIcons::Default();
    const Engine::UI::UiTextures::Picture* picture = Engine::UI::UiTextures::Find(icons.Get(GameIcon::Heart).texture);
    ASSERT_NE(picture, nullptr);
    // Over a mid grey, as a window's panel would show them.
    Engine::Image image{picture->width, picture->height, picture->rgba};
    for (std::size_t at = 0; at < image.pixels.size(); at += 4) {
        const float alpha = image.pixels[at + 3] / 255.0f;
        for (int channel = 0; channel < 3; ++channel) {
            // Ordinary alpha blending over grey 90: a channel of 200 at alpha 128 gives about
            // 100.4 + 44.8, stored as 145. Alpha 0 leaves plain 90 and alpha 255 keeps the colour.
            image.pixels[at + channel] = static_cast<std::uint8_t>(image.pixels[at + channel] * alpha + 90.0f * (1.0f - alpha));
        }
        // Set after the blend, which has already used the old alpha; the kept image is fully
        // opaque.
        image.pixels[at + 3] = 255;
    }
    EXPECT_TRUE(::Testing::KeepScreenshot(image, "game-icons"));
}

} // namespace
} // namespace UI::Icons
