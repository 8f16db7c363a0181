// The windows over play as a phone shows them, each checked for what must be on screen: its texts,
// its pictures, its buttons' states, and that nothing stands over anything else. The pictures are kept
// in build/screenshots to look at.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/views/ResourceHud.h"
#include "game/economy/views/ResourceView.h"
#include "game/economy/views/ResourceViewElement.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/collection/PetCollection.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/player/input/TouchInput.h"
#include "game/ui/GameWindowsManager.h"
#include "game/ui/MyButton.h"
#include "game/infrastructure/saving/Settings.h"
#include "game/ui/buttons/InGameWindowButton.h"
#include "game/ui/buttons/SettingsExpandButton.h"
#include "game/ui/buttons/VibroButton.h"
#include "game/ui/views/PetTeamElementView.h"
#include "game/ui/views/PetTeamView.h"
#include "game/ui/windows/EvolutionCompleteWindow.h"
#include "game/ui/windows/LevelGatesWindow.h"
#include "game/ui/windows/PetCollectionCell.h"
#include "game/ui/windows/PetCollectionItem.h"
#include "game/ui/windows/PetCollectionWindow.h"
#include "game/ui/windows/PetInfoWindow.h"
#include "game/ui/windows/PlayerUpgradeElementView.h"
#include "game/ui/windows/PlayerUpgradesView.h"
#include "game/ui/windows/UnblockPetWindow.h"
#include "tests/scenes/PlayScene.h"

namespace Game::Testing {
namespace {

using Gameplay::Resources::ResourceHandler;
using Infrastructure::UpgradeType;
using ResourceType = Infrastructure::Enums::ResourceType;

// Leaves PrepareStore alone, so its tests begin from whatever save PlayScene sets up, whereas
// FullCollection writes its own pets first.
class WindowScreenshots : public PlayScene {};

// Every label and picture of a window stands inside its panel, on screen.
void ExpectInside(const PixelRect& outer, const Engine::Component& part, const char* what) {
    // A failed check is recorded and the test runs on, so one run reports every part that sticks
    // out. The outer rectangle is measured by the caller beforehand and is only valid while the
    // panel stays where it was.
    EXPECT_TRUE(PlayScene::RectOf(part).Inside(outer)) << what << " stands inside its panel";
}

// A second run's save: a team of three and nine pets in the collection, more than one page shows.
class FullCollection : public PlayScene {
protected:
    // Builds the save as JSON text. Collection pet i gets type i % 3, stage i % 3 and level i, so
    // pet 4 is type 1, stage 1, level 4. Levels run from 0 to 8, so no two entries are alike and a
    // pet can be followed when it changes places.
    void PrepareStore() override {
        // The policies card, once accepted, stays away from the pager.
        Engine::PlayerPrefs::SetInt("PrivacyPolicyAccepted", 1);
        Engine::PlayerPrefs::SetInt("TermOfServiceAccepted", 1);
        std::string collection;
        const char* types[] = {"0", "1", "2"};
        for (int i = 0; i < 9; ++i) {
            // The comma goes before each entry except the first, which keeps the list valid JSON
            // with none trailing.
            if (i > 0) collection += ",";
            collection += std::string(R"({"PetType":)") + types[i % 3] + R"(,"PetStage":)" + std::to_string(i % 3) +
                          R"(,"PetState":{"Level":)" + std::to_string(i) + "}}";
        }
        // The tests below depend on these three team levels: 3 is shown as level 4 and can be
        // raised, 29 is a last level with nothing left to buy, and 12 has a next level too dear
        // for a balance of 40. Changing one changes the expected labels, badges and covers.
        Engine::PlayerPrefs::SetString(
            "PlayerSavedPets",
            R"({"TeamPets":[{"PetType":0,"PetStage":0,"PetState":{"Level":3}},{"PetType":1,"PetStage":1,"PetState":{"Level":29}},)"
            R"({"PetType":2,"PetStage":2,"PetState":{"Level":12}}],"CollectionPets":[)" + collection + "]}");
    }

    // Starts play itself, so a test calls it in place of StartPlaying and sets its balance
    // beforehand. The half second after the tap gives the window time to open before anything on
    // it is measured.
    UI::Windows::PetCollectionWindow& OpenCollection() {
        StartPlaying();
        TapOn(*Manager().CollectionButton());
        StepSeconds(0.5f);
        UI::Windows::PetCollectionWindow* window = Manager().GetCollectionWindow();
        EXPECT_NE(window, nullptr);
        return *window;
    }
};

TEST_F(WindowScreenshots, UpgradesShowEveryRowWithItsPriceAndOnlyTheAffordableOnesLive) {
    // 30 lies between the prices expected below: it covers 10 and 15 but not 50, so one run shows
    // both live and dead buttons. Each row is judged alone against the whole balance; the three
    // live rows together would cost 40.
    ResourceHandler::AddResource(ResourceType::Meat, 30, false);
    Infrastructure::PlayerSavedData::SetUpgradeLevel(UpgradeType::BackpackCapacity, 99);   // past the table: read as its last
    StartPlaying();
    TapOn(*Manager().UpgradesButton());
    StepSeconds(0.5f);
    UI::Windows::PlayerUpgradesView* window = Manager().GetPlayerUpgradesView();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsOpen());
    // The ink checks read this one picture at rectangles measured from the live scene. Stepping
    // the scene between the capture and those checks could move a row away from where it was
    // drawn.
    const Engine::Image image = Capture();
    Keep(image, "window-upgrades");

    // What one row must show: whether its button takes taps, whether the cover for the last level
    // lies over it, and its price. A null cost means the price text is not compared, as on the row
    // that has no next level.
    struct RowCase {
        UpgradeType type;
        bool live;
        bool max;
        const char* cost;
    };
    // Paired with the window's rows by index, so the order here must be the order on screen. A new
    // upgrade needs its entry at the same position.
    const RowCase rows[] = {{UpgradeType::CaptureRadius, true, false, "10"},
                            {UpgradeType::MoveSpeed, true, false, "15"},
                            {UpgradeType::CaptureSpeed, true, false, "15"},
                            {UpgradeType::BackpackCapacity, false, true, nullptr},
                            {UpgradeType::GroupCapture, false, false, "50"}};
    const auto& views = window->ElementsView();
    // Fatal on purpose: with more views than cases, the loop would read past the end of the table.
    ASSERT_EQ(views.size(), std::size(rows));
    PixelRect previous{};
    for (std::size_t i = 0; i < views.size(); ++i) {
        const UI::Windows::PlayerUpgradeElementView& row = *views[i].Get();
        const RowCase& expected = rows[i];
        EXPECT_EQ(row.Type(), expected.type) << i;
        EXPECT_EQ(row.UpgradeButton()->IsInteractable(), expected.live) << i;
        EXPECT_EQ(row.MaxLevelCover()->IsActiveSelf(), expected.max) << i;
        if (expected.cost) {
            EXPECT_EQ(row.CostLabel()->GetText(), expected.cost) << i;
        }
        const PixelRect rect = RectOf(row);
        EXPECT_TRUE(rect.Inside({{0.0f, 0.0f}, Engine::Vector2(_pixels)})) << "row " << i << " is on screen";
        // Each row is compared only with the one just before it, row 3 with row 2 but not with row
        // 1. The first has no neighbour yet, and the rectangle kept for it is still empty.
        if (i > 0) {
            EXPECT_FALSE(rect.Overlaps(previous)) << "rows " << i - 1 << " and " << i << " stand apart";
        }
        previous = rect;
        // Letters cover little of their label's rectangle, so 0.05 is enough to show that text was
        // drawn, while the price icon further down must reach 0.2.
        EXPECT_GT(InkShare(image, RectOf(*row.LevelLabel())), 0.05) << "the level is written on row " << i;
        // The icon is reached by child names, from the button through Face to CostIcon, so
        // renaming either object in the button's layout breaks this lookup.
        const Engine::SceneObject& costIcon =
            row.UpgradeButton()->GetTransform().Find("Face")->Find("CostIcon")->GetSceneObject();
        // The row at its last level is checked for its cover and level text instead of a price
        // icon, since it has no price to show.
        if (expected.max) {
            EXPECT_GT(InkShare(image, RectOf(*row.MaxLevelCover())), 0.05) << "MAX is written over row " << i;
            EXPECT_EQ(row.LevelLabel()->GetText(), "Level 6") << "the table's last level";
        } else {
            EXPECT_GT(InkShare(image, RectOf(costIcon)), 0.2) << "the price's resource is drawn on row " << i;
        }
    }
    // The short price is drawn red; an affordable one keeps its colour.
    const Engine::Color shortColor = views[4].Get()->CostLabel()->GetColor();
    // Red is judged by a strong red channel and a weak green one, so the exact shade may change
    // without failing the test. Row 4 asks 50 against a balance of 30; row 0 asks 10 and must stay
    // pure white.
    EXPECT_GT(shortColor.r, 0.9f);
    EXPECT_LT(shortColor.g, 0.5f);
    EXPECT_EQ(views[0].Get()->CostLabel()->GetColor(), Engine::Color::White);
}

TEST_F(FullCollection, TheCollectionShowsTheTeamItsCellsAndEveryOwnedPetPageByPage) {
    // 500 is well above the 150 asked for the fourth cell.
    ResourceHandler::AddResource(ResourceType::Money, 500, false);
    UI::Windows::PetCollectionWindow& window = OpenCollection();
    ASSERT_TRUE(window.IsOpen());
    const Engine::Image image = Capture();
    Keep(image, "window-collection");
    const PixelRect panel = RectOf(*window.GetTransform().Find("Panel"));

    const auto team = window.TeamCards();
    ASSERT_EQ(team.size(), 3u);
    for (const UI::Windows::PetCollectionItem* card : team) {
        ExpectInside(panel, *card, "a team card");
        EXPECT_TRUE(card->IsRemoveShown()) << "with three team pets each may go back";
        EXPECT_GT(InkShare(image, RectOf(*card->PetIcon())), 0.3) << "the pet's picture is drawn";
        EXPECT_GT(InkShare(image, RectOf(*card->LevelLabel())), 0.05) << card->LevelLabel()->GetText();
    }
    // Saved levels count from zero and labels from one: the first team pet is saved at 3 and reads
    // 4.
    EXPECT_EQ(team[0]->LevelLabel()->GetText(), "Lvl.4");
    // Cells after the team: the fourth for sale at 150, the fifth locked (its price comes after the fourth), the sixth never.
    const auto cells = window.Cells();
    // Only the places beyond the team are listed, so index 0 is the fourth place and index 2 the
    // sixth.
    ASSERT_EQ(cells.size(), 3u);
    using State = Gameplay::Characters::PetCollectionCellState;
    EXPECT_EQ(cells[0]->State(), State::AvailableToBuy);
    EXPECT_EQ(cells[0]->CostLabel()->GetText(), "150");
    EXPECT_EQ(cells[1]->State(), State::Blocked);
    EXPECT_EQ(cells[2]->State(), State::Blocked);
    for (const auto* cell : cells) ExpectInside(panel, *cell, "a cell");

    // Nine pets: eight on the first page, the ninth on the second; none is left out.
    EXPECT_EQ(window.CollectionCards().size(), 9u);
    EXPECT_EQ(window.PageCount(), 2);
    int shown = 0;
    for (const UI::Windows::PetCollectionItem* card : window.CollectionCards()) {
        // The list holds the cards of both pages, nine in all. Those on the page not being shown
        // are inactive and are passed over, so only the eight visible ones are measured and
        // counted.
        if (!card->GetSceneObject().IsActiveInHierarchy()) continue;
        ++shown;
        ExpectInside(panel, *card, "a collection card");
        for (const UI::Windows::PetCollectionItem* other : team) EXPECT_FALSE(RectOf(*card).Overlaps(RectOf(*other)));
    }
    EXPECT_EQ(shown, 8);
    TapOn(*window.NextPageButton());
    Step(2);
    // Pages count from zero, so 1 is the second page.
    EXPECT_EQ(window.Page(), 1);
    Keep(Capture(), "window-collection-page-2");
    int onSecondPage = 0;
    // Each active card adds one to the sum. With eight of the nine pets on the first page, exactly
    // one must remain here.
    for (const UI::Windows::PetCollectionItem* card : window.CollectionCards()) onSecondPage += card->GetSceneObject().IsActiveInHierarchy();
    EXPECT_EQ(onSecondPage, 1);
}

TEST_F(FullCollection, ReplaceModeShowsTheChosenPetAndATapOnATeamPetTradesTheirPlaces) {
    UI::Windows::PetCollectionWindow& window = OpenCollection();
    const auto collectionCards = window.CollectionCards();
    ASSERT_GE(collectionCards.size(), 2u);
    // Copied by value before the tap, so it still describes the chosen pet after the trade has
    // changed the cards.
    const Gameplay::Characters::PetRecord chosen = collectionCards[1]->InitData();
    TapOn(*collectionCards[1]->MainButton());
    ASSERT_TRUE(window.IsReplacing()) << "the team is full: the window waits for the pet to trade with";
    const Engine::Image image = Capture();
    Keep(image, "window-collection-replace");
    EXPECT_TRUE(window.ReplaceView()->IsActiveSelf());
    EXPECT_FALSE(window.CloseButtons().front()->GetSceneObject().IsActiveSelf()) << "the return button leads back";
    const auto* name = window.ReplaceView()->GetTransform().Find("Name")->GetSceneObject().GetComponent<Engine::UI::Text>();
    EXPECT_EQ(name->GetText(), "Doberman");
    EXPECT_GT(InkShare(image, RectOf(*name)), 0.02) << "the chosen pet's name is written";

    const auto team = window.TeamCards();
    // In the save, this pet and the second one in the collection are both type 1 and stage 1; only
    // their levels, 29 and 1, tell them apart. The comparisons after the trade therefore rest on
    // the level.
    const Gameplay::Characters::PetRecord leaving = team[1]->InitData();
    TapOn(*team[1]->MainButton());
    Step(2);
    EXPECT_FALSE(window.IsReplacing());
    // Both lists are fetched again, because the ones taken earlier describe the window before the
    // trade. Checking index 1 in each shows that the pets swapped exact positions and were not
    // just added at the end.
    const auto newTeam = window.TeamCards();
    ASSERT_EQ(newTeam.size(), 3u);
    EXPECT_EQ(newTeam[1]->InitData(), chosen) << "the chosen pet takes the team pet's place";
    const auto newCollection = window.CollectionCards();
    ASSERT_GE(newCollection.size(), 2u);
    EXPECT_EQ(newCollection[1]->InitData(), leaving) << "and the team pet takes the chosen one's";
    Keep(Capture(), "window-collection-swapped");
}

TEST_F(FullCollection, PetInformationPreviewsTheNextLevelAndCoversThePetAtItsLastLevel) {
    ResourceHandler::AddResource(ResourceType::Money, 40, false);
    StartPlaying();
    UI::Views::PetTeamView& strip = *Manager().GetPetTeamView();
    // Kept for the whole test: the first element opens the window now, and the second opens it
    // again after it has been closed.
    const auto elements = strip.OrderedElements();
    ASSERT_EQ(elements.size(), 3u);
    TapOn(*elements[0]->InfoButton());
    StepSeconds(0.5f);
    UI::Windows::PetInfoWindow* window = Manager().GetPetInfoWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsOpen());
    Engine::Image image = Capture();
    Keep(image, "window-pet-info");
    // A German shepherd at level 4 (saved 3): 10 + 3 damage, 100 + 30 health; the next level adds 1 and 10.
    EXPECT_EQ(window->ActionLabel()->GetText(), "LEVEL UP");
    // The label's raw string is compared, colour tags included, so a change of the highlight
    // colour fails here even when the numbers are right.
    EXPECT_EQ(window->DamageLabel()->GetText(), "13 <color=#b4ff00>(+1)</color>");
    EXPECT_EQ(window->HealthLabel()->GetText(), "130 <color=#b4ff00>(+10)</color>");
    EXPECT_TRUE(window->UpgradeButton()->IsInteractable()) << "40 pays the level-up";
    EXPECT_FALSE(window->NoUpgradeCover()->IsActiveSelf());
    // The bar spans two stage ranges, each taking half of it. Three of five levels is 0.6 of the
    // first range, and half of that is 0.3.
    EXPECT_NEAR(window->LevelProgressBar()->GetFillAmount(), 0.3f, 1e-4f) << "3 of the 5 levels to the next stage, of two ranges";
    const PixelRect panel = RectOf(*window->GetTransform().Find("Panel"));
    // The list's type is spelled out because the pointers are of different classes, and a bare
    // braced list could not settle on one common type.
    for (const Engine::Component* part : std::initializer_list<const Engine::Component*>{
             window->DamageLabel(), window->HealthLabel(), window->ActionLabel(), window->CostLabel(), window->UpgradeButton()}) {
        ExpectInside(panel, *part, part->GetSceneObject().GetName().c_str());
        EXPECT_GT(InkShare(image, RectOf(*part)), 0.02) << part->GetSceneObject().GetName() << " is drawn";
    }
    EXPECT_FALSE(RectOf(*window->DamageLabel()).Overlaps(RectOf(*window->HealthLabel())));

    // The Doberman at its last level: nothing is for sale, whatever the balance.
    window->Close();
    // Lets the window finish closing before the next tap is aimed at the strip.
    StepSeconds(0.5f);
    TapOn(*elements[1]->InfoButton());
    StepSeconds(0.5f);
    image = Capture();
    Keep(image, "window-pet-info-last-level");
    // Reads through the pointer obtained for the first pet, so the test relies on the manager
    // showing the same window object again with the new pet's data.
    EXPECT_TRUE(window->NoUpgradeCover()->IsActiveSelf());
    EXPECT_FALSE(window->UpgradeButton()->IsInteractable());
    EXPECT_GT(InkShare(image, RectOf(*window->NoUpgradeCover())), 0.05) << "MAX LEVEL is written";
}

TEST_F(FullCollection, TheHudShowsTheTeamStripItsBadgesAndTheOwnerLevelBesideTheCounters) {
    ResourceHandler::AddResource(ResourceType::Money, 40, false);
    // The owner level also counts from zero: 2 is shown as 3. The 60 experience set next is the
    // first number of the level bar's "60 / 220".
    Infrastructure::PlayerSavedData::SetPetOwnerLevel(2);
    Infrastructure::PlayerSavedData::SetPetOwnerExperience(60.0f);
    StartPlaying();
    StepSeconds(1.5f);
    // The level reached in play opens the boss gate with its window, which hides the HUD: a player closes it.
    if (const auto* gateWindow = Manager().GetLevelGatesWindow(); gateWindow && gateWindow->IsOpen()) {
        // This has to happen before the capture, since a hidden HUD would leave the ink checks
        // below nothing to find. When no gate window is open the step is skipped and the test goes
        // straight on.
        TapOn(*gateWindow->CloseButtons().front());
        StepSeconds(1.5f);
    }
    const Engine::Image image = Capture();
    Keep(image, "hud-team-and-level");

    const auto elements = Manager().GetPetTeamView()->OrderedElements();
    ASSERT_EQ(elements.size(), 3u);
    // 40 pays the shepherd's next level (27); the Doberman is at its last level; the terrier's costs 90.
    EXPECT_TRUE(elements[0]->IsLevelUpShown());
    // The two badges are joined in one check, so either of them showing fails it.
    EXPECT_FALSE(elements[1]->IsLevelUpShown() || elements[1]->IsEvolutionShown());
    EXPECT_FALSE(elements[2]->IsLevelUpShown() || elements[2]->IsEvolutionShown());
    const PixelRect screen{{0.0f, 0.0f}, Engine::Vector2(_pixels)};
    const auto* hud = _world->FindFirstObjectOfType<UI::ResourcesView::ResourceHud>();
    ASSERT_NE(hud, nullptr);
    const auto* levelView = _world->FindObjectByName("PlayerLevelView");
    ASSERT_NE(levelView, nullptr);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const PixelRect rect = RectOf(*elements[i]);
        EXPECT_TRUE(rect.Inside(screen)) << "element " << i;
        for (const ResourceType type : {ResourceType::Money, ResourceType::Alien, ResourceType::Meat}) {
            // A resource without a counter in this HUD is passed over and does not count as a
            // failure.
            if (const auto* counter = hud->Counters().TryGetElement(type)) {
                EXPECT_FALSE(rect.Overlaps(RectOf(*counter))) << "element " << i << " leaves counter " << static_cast<int>(type) << " free";
            }
        }
        EXPECT_FALSE(rect.Overlaps(RectOf(*levelView))) << "element " << i << " leaves the level bar free";
        EXPECT_GT(InkShare(image, RectOf(*elements[i]->InfoButton())), 0.3) << "element " << i << " shows its pet";
    }
    for (const Engine::Component* button : std::initializer_list<const Engine::Component*>{Manager().UpgradesButton(), Manager().CollectionButton()}) {
        EXPECT_TRUE(RectOf(*button).Inside(screen));
        EXPECT_FALSE(RectOf(*button).Overlaps(RectOf(*_world->FindObjectByName("BackpackView"))));
    }
    EXPECT_TRUE(Manager().UpgradesButton()->IsAvailableShown() == false) << "no upgrade costs Money";
    std::vector<Engine::UI::Text*> texts;
    levelView->GetComponentsInChildren(texts);
    // The two labels are told apart only by their order, experience first and owner level second.
    // A label added to this view stops the test here, before the wrong text is compared.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->GetText(), "60 / 220");
    EXPECT_EQ(texts[1]->GetText(), "3");
    EXPECT_GT(InkShare(image, RectOf(*texts[0])), 0.03) << "the experience is written";
    EXPECT_GT(InkShare(image, RectOf(*texts[1])), 0.03) << "the owner level is written";
}

TEST_F(WindowScreenshots, SettingsUnfoldsAPanelWhoseSwitchTurnsVibrationOffAndIsRemembered) {
    StartPlaying();
    auto* settings = _world->FindFirstObjectOfType<UI::Buttons::SettingsExpandButton>();
    ASSERT_NE(settings, nullptr);
    auto* vibro = _world->FindFirstObjectOfType<UI::Buttons::VibroButton>();
    ASSERT_NE(vibro, nullptr);
    EXPECT_FALSE(settings->IsUnfolded()) << "the panel starts folded";
    // Kept from before the tap as the reference for both directions: the frame must reach well
    // below it when unfolded and return to it when folded.
    const PixelRect folded = RectOf(*settings);
    TapOn(*settings);
    StepSeconds(0.6f);
    ASSERT_TRUE(settings->IsUnfolded());
    Engine::Image image = Capture();
    Keep(image, "hud-settings-unfolded");
    const PixelRect unfolded = RectOf(*settings);
    // Screen y grows upwards, so a frame stretching down shows as a smaller min.y. If the folded
    // edge stood at 900, the unfolded one would have to lie below 800.
    EXPECT_LT(unfolded.min.y, folded.min.y - 100.0f) << "the button's frame stretches down over the panel";
    EXPECT_TRUE(RectOf(*vibro).Inside(unfolded)) << "the switch stands inside the unfolded frame";
    // The vibration switch is found by its type, but these two by object name, so renaming either
    // in the scene fails the lookup. The variable stands for each of them in turn.
    for (const char* name : {"SoundButton", "MusicButton"}) {
        const Engine::SceneObject* sound = _world->FindObjectByName(name);
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_TRUE(RectOf(*sound).Inside(unfolded)) << name << " stands inside the unfolded frame";
        EXPECT_FALSE(RectOf(*sound).Overlaps(RectOf(*vibro))) << name;
    }
    EXPECT_GT(InkShare(image, RectOf(*vibro->TargetImage())), 0.2) << "the switch's picture is drawn";
    // Only the sprite pointer is kept. The later comparison proves that the picture changed, not
    // which picture replaced it.
    const auto* shownBefore = vibro->TargetImage()->GetSprite();

    TapOn(*vibro);
    // No time is stepped between the tap and this check, so the setting must change with the tap
    // itself and not after an animation.
    EXPECT_FALSE(Infrastructure::Settings::VibrationEnabled());
    EXPECT_NE(vibro->TargetImage()->GetSprite(), shownBefore) << "the picture shows vibration off";
    // Reads the value back from what was written to disk, not from the live settings. The default
    // of 1 means a key that was never saved reads as on and fails the check.
    EXPECT_FALSE(_store.OpenOnDisk()->GetInt("Vibration", 1)) << "remembered at once";

    TapOn(*settings->HideSettingsButton());
    StepSeconds(0.2f);
    EXPECT_FALSE(settings->IsUnfolded());
    // Folding must undo the stretch completely; one pixel is left for rounding.
    EXPECT_NEAR(RectOf(*settings).min.y, folded.min.y, 1.0f);
}

TEST_F(WindowScreenshots, TheFreedPetWindowPresentsTheNewPetAndSaysWhereItGoes) {
    StartPlaying();
    auto* cage = _world->FindFirstObjectOfType<Gameplay::Characters::PetCage>();
    ASSERT_NE(cage, nullptr) << "the first level has a cage";
    // The window is opened directly through the manager, so the test need not play through freeing
    // the pet. The cage supplies the pet to present.
    Manager().OpenUnblockPetWindowWindow(*cage);
    StepSeconds(0.5f);
    UI::Windows::UnblockPetWindow* window = Manager().GetUnblockPetWindow();
    ASSERT_NE(window, nullptr);
    const Engine::Image image = Capture();
    Keep(image, "window-freed-pet");
    EXPECT_EQ(window->ButtonLabel()->GetText(), "add to team") << "two pets in three cells";
    const auto* collection = Gameplay::Characters::PetCollection::Instance();
    // The expected name is looked up from the cage's own pet type, so the test still holds if the
    // level puts another pet in the cage.
    EXPECT_EQ(window->NameLabel()->GetText(), collection->SettingsOf(cage->GetPetSpawnData().Type()).Name());
    const PixelRect panel = RectOf(*window->GetTransform().Find("Panel"));
    for (const Engine::Component* part : std::initializer_list<const Engine::Component*>{
             window->NameLabel(), window->DamageLabel(), window->HealthLabel(), window->ButtonLabel()}) {
        ExpectInside(panel, *part, part->GetSceneObject().GetName().c_str());
        EXPECT_GT(InkShare(image, RectOf(*part)), 0.02) << part->GetSceneObject().GetName() << " is drawn";
    }
    // The HUD object stays in the scene while hidden; its canvas group's alpha is what drops to
    // nearly zero.
    EXPECT_LT(_world->FindObjectByName("GameHud")->GetComponent<Engine::UI::CanvasGroup>()->GetAlpha(), 0.01f)
        << "the HUD is hidden while the window is open";
}

TEST_F(WindowScreenshots, AGateOpenedInPlayShowsItsWindowOverTheGateUntilGoOnBringsTheCameraBack) {
    StartPlaying();
    // Set after play has begun, so the gate opens as a change during play and not as part of the
    // starting state. Levels count from zero, which makes 1 the owner's second level.
    Infrastructure::PlayerSavedData::SetPetOwnerLevel(1);
    // The window does not open at once: two seconds leave room for the camera to reach the gate
    // first.
    StepSeconds(2.0f);
    UI::Windows::LevelGatesWindow* window = Manager().GetLevelGatesWindow();
    ASSERT_NE(window, nullptr) << "the boss gate opens at the owner's second level";
    ASSERT_TRUE(window->IsOpen());
    const Engine::Image image = Capture();
    Keep(image, "window-gate-open");
    const PixelRect panel = RectOf(*window->GetTransform().Find("Panel"));
    const Engine::Component& button = *window->CloseButtons().front();
    ExpectInside(panel, button, "the button");
    EXPECT_GT(InkShare(image, RectOf(button)), 0.3) << "the button is drawn";
    std::vector<Engine::UI::Text*> texts;
    window->GetSceneObject().GetComponentsInChildren(texts);
    // Covers whatever labels the window holds, so a text added later is checked without touching
    // this test.
    for (const Engine::UI::Text* text : texts) EXPECT_GT(InkShare(image, RectOf(*text)), 0.02) << text->GetText() << " is written";
    EXPECT_FALSE(Infrastructure::TouchInput::Active()) << "the show holds the controls";

    TapOn(button);
    // The controls return only after the camera has come back, so the check waits for that and not
    // just for the window to close.
    StepSeconds(1.5f);
    EXPECT_TRUE(Infrastructure::TouchInput::Active()) << "the camera came back and gave the controls back";
    // The HUD must be back at full opacity, not merely on its way there.
    EXPECT_FLOAT_EQ(_world->FindObjectByName("GameHud")->GetComponent<Engine::UI::CanvasGroup>()->GetAlpha(), 1.0f);
}

} // namespace
} // namespace Game::Testing
