/*
 * Builds dogs from their registered templates in a bare world, with no owner or spawner, and
 * checks first their components, size and colour, then how they move. The motion tests set an
 * animator parameter or call the pet's animator, step the world and read the resulting angles from
 * the pose. Nothing moves between steps, so that order matters, and most measurements wait for the
 * blend to settle first. The fixture supplies the asset root, a fixed random seed and the
 * registration that makes the template names known.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/AuthoredData.h"
#include "game/pets/Dog.h"
#include "game/player/characters/Health.h"
#include "game/pets/PetAnimator.h"
#include "game/pets/PetAnimatorParameters.h"
#include "game/pets/PetEffects.h"
#include "game/pets/PetMouth.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/pets/templates/PetPose.h"
#include "game/pets/templates/PetTemplate.h"

using Engine::Vector3;
using Gameplay::Characters::Pet;
using Gameplay::Characters::PetPose;
using Gameplay::Characters::PetTemplate;
using Infrastructure::PetStage;
using Infrastructure::PetType;

namespace {

namespace Parameters = Gameplay::Characters::PetAnimatorParameters;
constexpr float kFrame = 1.0f / 60.0f;

class PetTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root is static state shared by the whole process, so the old value is kept
        // here and put back in TearDown for the tests that run later. The new root is set before
        // registration, so authored data read from then on comes from the source tree.
        _previousRoot = Engine::AuthoredData::Root();
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
        // A fixed seed makes random choices repeat from run to run, which the test that collects
        // idle variants relies on.
        Engine::Random::InitState(5);
        PetTemplate::RegisterTemplates();
    }
    void TearDown() override { Engine::AuthoredData::SetRoot(_previousRoot); }

    // Looks the template up by the name derived from breed and stage. The world owns the new
    // object, so the reference holds only until it is destroyed there.
    Engine::SceneObject& Make(PetType type, PetStage stage) {
        Engine::SceneObject* made = world.Instantiate(PetTemplate::TemplateName(type, stage));
        EXPECT_NE(made, nullptr);
        return *made;
    }
    static Engine::Animator& AnimatorOf(const Engine::SceneObject& pet) {
        return *pet.GetComponentInChildren<Engine::Animator>(true);
    }
    static const PetPose& PoseOf(const Engine::SceneObject& pet) { return *pet.GetComponentInChildren<PetPose>(true); }
    static Engine::Transform& Part(const Engine::SceneObject& pet, std::string_view name) {
        Engine::Transform* found = nullptr;
        // A lambda cannot name itself, so it receives itself as its first argument. The search
        // goes depth first and the first match wins; once found is set, the remaining siblings
        // return at once.
        const auto search = [&](const auto& self, Engine::Transform& node) -> void {
            if (found) return;
            if (node.GetSceneObject().GetName() == name) {
                found = &node;
                return;
            }
            for (Engine::Transform* child : node.Children()) self(self, *child);
        };
        // The cast lets callers holding a const pet get a changeable transform; the search itself
        // modifies nothing.
        search(search, const_cast<Engine::Transform&>(pet.GetTransform()));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.3 s gives 18 steps even when the float
        // product falls just short of 18.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.Step(kFrame);
    }
    // The smallest and largest value `read` gives over `seconds`.
    template <typename Read>
    std::pair<float, float> RangeOver(float seconds, Read read) {
        // The first reading is taken before any step, so one second yields 61 samples from 60
        // frames. It also gives both bounds a real starting value.
        float low = read();
        float high = low;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            world.Step(kFrame);
            low = std::min(low, read());
            high = std::max(high, read());
        }
        return {low, high};
    }

    Engine::World world;

private:
    std::filesystem::path _previousRoot;
};

} // namespace

TEST_F(PetTemplateTest, EveryBreedAndStageMakesAWiredDogSizedByStageAndColouredByBreed) {
    const PetTemplate::Settings settings = PetTemplate::Settings::Load();
    std::set<std::tuple<float, float, float>> bodyColors;
    for (const auto& type : Infrastructure::EnumMembers<PetType>()) {
        // Starts again for each breed, since heights are compared only between stages of one
        // breed. The check depends on the enum listing its stages from smallest to largest.
        float previousHeight = 0.0f;
        for (const auto& stage : Infrastructure::EnumMembers<PetStage>()) {
            Engine::SceneObject& object = Make(type.value, stage.value);
            const auto* pet = object.GetComponent<Gameplay::Characters::Dog>();
            ASSERT_NE(pet, nullptr) << object.GetName();
            EXPECT_EQ(pet->Type(), type.value);
            EXPECT_EQ(pet->CurrentStage(), stage.value);
            EXPECT_NE(pet->Agent(), nullptr);
            EXPECT_NE(pet->GetHealth(), nullptr);
            EXPECT_NE(pet->Mouth(), nullptr);
            EXPECT_NE(pet->Effects(), nullptr);
            ASSERT_NE(pet->Animator(), nullptr);
            EXPECT_EQ(pet->Animator()->GetAnimator(), &AnimatorOf(object));
            EXPECT_NE(&pet->RopePoint(), &pet->GetTransform());
            const auto* collider = object.GetComponent<Engine::CapsuleCollider>();
            ASSERT_NE(collider, nullptr) << "zones hear pets by their collider";
            EXPECT_TRUE(collider->IsTrigger());
            ASSERT_NE(collider->GetAttachedRigidbody(), nullptr);
            EXPECT_TRUE(collider->GetAttachedRigidbody()->IsKinematic());
            EXPECT_FALSE(pet->Settings().Name().empty()) << "the breed's own settings";
            // Uses the world position, so scaling applied anywhere above the skull counts towards
            // the height.
            const float height = Part(object, "Skull").GetPosition().y;
            EXPECT_GT(height, previousHeight) << object.GetName() << " stands taller than the stage before";
            previousHeight = height;
            const Engine::Color body = Part(object, "Torso").GetSceneObject().GetComponent<Engine::MeshRenderer>()->GetColor();
            EXPECT_EQ(body, settings.Breed(type.value).bodyColor);
            // The set drops duplicates, so it ends at three only if a breed keeps its colour
            // through all stages and no two breeds share one.
            bodyColors.emplace(body.r, body.g, body.b);
            EXPECT_TRUE(Engine::Templates::Has(PetTemplate::CaptiveTemplateName(type.value, stage.value)));
        }
    }
    EXPECT_EQ(bodyColors.size(), 3u) << "each breed has its own coat";
}

TEST_F(PetTemplateTest, TheLegsSwingWithSpeedAndRestWhenStill) {
    Engine::SceneObject& pet = Make(PetType::GermanShepherd, PetStage::Default);
    Engine::Animator& animator = AnimatorOf(pet);
    const PetPose& pose = PoseOf(pet);
    // Reads the pose afresh on every call. Storing the angle once would make the measured range
    // zero.
    const auto frontLeft = [&] { return pose.Current().legs[PetPose::FrontLeft]; };
    // Half a second to settle keeps the start-up movement out of the range; the same wait follows
    // the change of speed below.
    Seconds(0.5f);
    const auto [stillLow, stillHigh] = RangeOver(1.0f, frontLeft);
    EXPECT_LT(stillHigh - stillLow, 5.0f);

    animator.SetFloat(Parameters::kSpeed, 1.0f);
    Seconds(0.5f);
    const auto [runLow, runHigh] = RangeOver(1.0f, frontLeft);
    EXPECT_GT(runHigh - runLow, 40.0f);
    EXPECT_NEAR(pose.Current().legs[PetPose::FrontLeft], pose.Current().legs[PetPose::BackRight], 1e-3f)
        << "diagonal legs move together";
    const auto [bobLow, bobHigh] = RangeOver(1.0f, [&] { return Part(pet, "Hips").GetLocalPosition().y; });
    EXPECT_GT(bobHigh - bobLow, 0.01f) << "the body bobs";
}

TEST_F(PetTemplateTest, EachStateHasItsOwnShape) {
    struct Case {
        const char* name;
        int parameter;
        // A plain function pointer is enough because the lambdas in the table capture nothing, and
        // it keeps the cases a simple array.
        float (*angle)(const PetPose::Angles&);
        float low;    // the angle reaches at least this ...
        float high;   // ... and at most this, once settled
    };
    const Case cases[] = {
        {"a bite snaps the jaw", Parameters::kAttack, [](const PetPose::Angles& a) { return a.jaw; }, 30.0f, 36.0f},
        {"a leap stretches the front legs out", Parameters::kLongJump,
         [](const PetPose::Angles& a) { return a.legs[PetPose::FrontRight]; }, -61.0f, -59.0f},
        {"a leap stretches the hind legs back", Parameters::kLongJump,
         [](const PetPose::Angles& a) { return a.legs[PetPose::BackLeft]; }, 59.0f, 61.0f},
        {"a caged pet begs upright", Parameters::kSalvation, [](const PetPose::Angles& a) { return a.hipsPitch; },
         -46.0f, -40.0f},
        {"straining braces the body low", Parameters::kAggressive, [](const PetPose::Angles& a) { return a.hipsDrop; },
         0.04f, 0.06f},
    };
    for (const auto& [name, parameter, angle, low, high] : cases) {
        Engine::SceneObject& pet = Make(PetType::Doberman, PetStage::Default);
        AnimatorOf(pet).SetBool(parameter, true);
        Seconds(0.8f);
        const PetPose& pose = PoseOf(pet);
        const auto [seenLow, seenHigh] = RangeOver(0.5f, [&] { return angle(pose.Current()); });
        // Three bounds on the range seen: the peak reaches low, the trough is not above high, and
        // the peak exceeds high by at most 0.5. A leg held at -60 passes -61 to -59. A jaw
        // swinging between 0 and 33 also passes 30 to 36, as only its peak has to reach the band.
        EXPECT_GE(seenHigh, low) << name;
        EXPECT_LE(seenLow, high) << name;
        EXPECT_LE(seenHigh, high + 0.5f) << name;
        // Removes the pet so that the next case starts with a new one, whose animator has none of
        // the earlier parameters set.
        world.Destroy(pet);
    }
}

TEST_F(PetTemplateTest, ADyingPetFallsOnItsSide) {
    Engine::SceneObject& pet = Make(PetType::JackRussellTerrier, PetStage::Ultra);
    pet.GetComponent<Gameplay::Characters::PetAnimator>()->DoDie();
    Seconds(1.0f);
    EXPECT_NEAR(PoseOf(pet).Current().hipsRoll, 90.0f, 1.0f);
}

TEST_F(PetTemplateTest, TheLongIdlePicksOneOfItsVariantsOnEachEntry) {
    Engine::SceneObject& pet = Make(PetType::GermanShepherd, PetStage::Small);
    auto& petAnimator = *pet.GetComponent<Gameplay::Characters::PetAnimator>();
    std::set<int> variants;
    // Enough entries to see all three variants: with equally likely picks, the chance of missing
    // one would be about 3 · (2/3)^30, or 1.6 in 100,000.
    for (int entry = 0; entry < 30; ++entry) {
        petAnimator.SetLongIdle(true);
        // Long enough for the pose to move into the variant before its angles are read.
        Seconds(0.3f);
        const int variant = AnimatorOf(pet).GetInteger(Parameters::kIdleAnimId);
        variants.insert(variant);
        // Lying and sitting lower the body; sniffing puts the nose down.
        if (variant == 2) {
            EXPECT_GT(PoseOf(pet).Current().neckPitch, 20.0f);
        } else {
            EXPECT_GT(PoseOf(pet).Current().hipsDrop, 0.05f);
        }
        petAnimator.SetLongIdle(false);
        // The idle must really be left before the next round, because a variant is picked on
        // entry.
        Seconds(0.2f);
    }
    EXPECT_EQ(variants, (std::set<int>{0, 1, 2}));
}

TEST_F(PetTemplateTest, TheAppearClipsEndRunsTheLatestCallbackOnce) {
    Engine::SceneObject& captive = *world.Instantiate(PetTemplate::CaptiveTemplateName(PetType::Doberman, PetStage::Small));
    auto& petAnimator = *captive.GetComponent<Gameplay::Characters::PetAnimator>();
    int first = 0;
    int second = 0;
    petAnimator.AppearStart([&] { ++first; });
    // Replaces the first callback instead of queuing behind it, which is why first stays at 0 to
    // the end.
    petAnimator.AppearStart([&] { ++second; });
    // The clip ends between 0.5 s and 0.8 s after the start. The extra second at the end shows
    // that the callback is not run again.
    Seconds(0.5f);
    EXPECT_EQ(second, 0);
    Seconds(0.3f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Seconds(1.0f);
    EXPECT_EQ(second, 1);
}
