/*
 * Builds the developer tools as one object tree: the helpers on the root, the FPS text, the DEV
 * button, the panel with six rows of options, and the hand on a canvas of its own. Each panel
 * button gets an option component, and the panel finds these among its children. A click then runs
 * a callback that reaches its helper through a Ref. The steps follow two orders: siblings created
 * later draw on top, and objects exist before the Setup calls that take pointers to them.
 */
#include "game/shell/devtools/DevToolsTemplate.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/pets/PetSpawnData.h"
#include "game/shell/devtools/CreativeHandView.h"
#include "game/shell/devtools/CreativeHelper.h"
#include "game/shell/devtools/DebugHelper.h"
#include "game/shell/devtools/DevActionOption.h"
#include "game/shell/devtools/DevDropDown.h"
#include "game/shell/devtools/DevPanelButton.h"
#include "game/shell/devtools/DevPanelWindow.h"
#include "game/shell/devtools/FpsCounter.h"
#include "game/shell/devtools/FpsCounterDevOption.h"
#include "game/shell/devtools/HideAllUIButton.h"
#include "game/shell/devtools/LoadLevelDevOption.h"
#include "game/ui/MyButton.h"
#include "game/ui/prompts/PromptLayout.h"

namespace Infrastructure::DevTools {

namespace {

using Engine::Vector2;
using UI::Prompts::AddButton;
using UI::Prompts::AddText;
using UI::Prompts::Place;

constexpr float kRowHeight = 100.0f;
constexpr float kRowGap = 18.0f;
constexpr float kPanelWidth = 980.0f;
// Shared tint of the buttons, the FPS text and the panel's title.
const Engine::Color kDevColor{0.55f, 0.85f, 0.95f, 1.0f};

// The rows of the panel, from the top down.
class PanelRows {
public:
    PanelRows(Engine::World& world, Engine::SceneObject& panel) : _world(world), _panel(panel) {}

    Engine::SceneObject& Next() {
        Engine::SceneObject& row = _world.CreateObject("Row" + std::to_string(_count), &_panel.GetTransform());
        // Offsets are measured from the panel's top centre, and each row lies 100 + 18 = 118 below
        // the one before: row 0 at -140, row 1 at -258.
        Place(row, {0.5f, 1.0f}, {0.0f, -140.0f - static_cast<float>(_count) * (kRowHeight + kRowGap)},
              {kPanelWidth - 60.0f, kRowHeight});
        ++_count;
        return row;
    }
    // Uses the same 118 step as Next(), so the two must change together; six rows give 160 + 708 =
    // 868.
    static float Height(int rows) { return 160.0f + static_cast<float>(rows) * (kRowHeight + kRowGap); }

private:
    Engine::World& _world;
    Engine::SceneObject& _panel;
    int _count = 0;
};

// Buttons spread evenly over a row.
UI::Buttons::MyButton& AddRowButton(Engine::World& world, Engine::SceneObject& row, int index, int count,
                                    std::string_view text) {
    // The row is 920 wide. With four buttons each slot is 230, and the centres run from -345 for
    // index 0 to 345 for index 3; the button takes 214 of its slot, leaving a gap of 16.
    const float width = (kPanelWidth - 60.0f) / static_cast<float>(count);
    const float x = -(kPanelWidth - 60.0f) / 2.0f + width * (static_cast<float>(index) + 0.5f);
    return AddButton(world, std::string(text), row.GetTransform(), text, {0.5f, 0.5f}, {x, 0.0f},
                     {width - 16.0f, kRowHeight}, kDevColor, 34);
}

void AddAction(Engine::World& world, Engine::SceneObject& row, int index, int count, std::string_view text,
               std::function<void()> action, bool hidesPanel = false) {
    UI::Buttons::MyButton& button = AddRowButton(world, row, index, count, text);
    // The option sits on the button's own object, below the panel, where DevPanelWindow's search
    // through its children finds it.
    auto& option = button.GetSceneObject().AddComponent<DevActionOption>();
    option.Setup(&button, std::move(action));
    option.SetNeedToHideDevPanel(hidesPanel);
}

// The list that ADD PET steps through; SpawnPet takes an index into it.
std::vector<Gameplay::Characters::PetSpawnData> DebugPets() {
    using Infrastructure::PetStage;
    using Infrastructure::PetType;
    return {{PetType::GermanShepherd, PetStage::Small, {}},
            {PetType::Doberman, PetStage::Small, {}},
            {PetType::JackRussellTerrier, PetStage::Small, {}}};
}

void BuildLevelRow(Engine::World& world, Engine::SceneObject& row, const DevToolsTemplate::Parts& parts) {
    UI::Buttons::MyButton& previous = AddRowButton(world, row, 0, 5, "<");
    Engine::SceneObject& labelObject = world.CreateObject("Level", &row.GetTransform());
    // The row has five slots of 184, and the label fills slots 1 and 2: their centres are -184 and
    // 0, so it is centred at -92 and 368 wide. The buttons therefore use indices 0, 3 and 4.
    Place(labelObject, {0.5f, 0.5f}, {-(kPanelWidth - 60.0f) / 10.0f, 0.0f}, {(kPanelWidth - 60.0f) * 0.4f, kRowHeight});
    Engine::UI::Text& label = AddText(world, "Text", labelObject.GetTransform(), "Level 0", 40, Engine::Color::White);
    UI::Buttons::MyButton& next = AddRowButton(world, row, 3, 5, ">");
    UI::Buttons::MyButton& load = AddRowButton(world, row, 4, 5, "LOAD");
    auto& dropDown = row.AddComponent<DevDropDown>();
    dropDown.Setup({&previous, &next, &label});
    auto& option = row.AddComponent<LoadLevelDevOption>();
    option.Setup({&dropDown, &load, parts.levelManagerController});
    option.SetNeedToHideDevPanel(true);
}

void BuildSpeedRow(Engine::World& world, Engine::SceneObject& row, CreativeHelper& creative, SlowmoToggler& slowmo) {
    Engine::SceneObject& labelObject = world.CreateObject("Speed", &row.GetTransform());
    // Stands in for button 0 of four: centre -345, width 230. The buttons below start at index 1.
    Place(labelObject, {0.5f, 0.5f}, {-(kPanelWidth - 60.0f) * 0.375f, 0.0f}, {(kPanelWidth - 60.0f) / 4.0f, kRowHeight});
    Engine::UI::Text& label = AddText(world, "Text", labelObject.GetTransform(), "x1", 40, Engine::Color::White);
    // The callbacks outlive this function, so they hold Refs and check them at each click.
    Engine::Ref<CreativeHelper> helper(&creative);
    Engine::Ref<Engine::UI::Text> text(&label);
    const auto changeSpeed = [helper, text](float factor) {
        CreativeHelper* target = helper.Get();
        if (!target) return;
        target->SetGameSpeed(target->GameSpeed() * factor);
        // SetSpeed clamps the value, so the label has to be written after it: halving 0.1 gives
        // 0.05, which is shown and applied as 0.1.
        target->SetSpeed();
        if (Engine::UI::Text* shown = text.Get()) shown->SetText(Engine::Format("x{0}", target->GameSpeed()));
    };
    AddAction(world, row, 1, 4, "SLOWER", [changeSpeed] { changeSpeed(0.5f); });
    AddAction(world, row, 2, 4, "FASTER", [changeSpeed] { changeSpeed(2.0f); });
    Engine::Ref<SlowmoToggler> toggler(&slowmo);
    // Shared because the callback is stored as a std::function: copies of it then see one state,
    // and the lambda can change it without being mutable.
    auto slow = std::make_shared<bool>(false);
    AddAction(world, row, 3, 4, "SLOW-MO", [toggler, text, helper, slow] {
        *slow = !*slow;
        if (SlowmoToggler* target = toggler.Get()) target->Slowmo(*slow);
        // The toggler has already set the time scale; this only keeps the helper's speed in step,
        // so that FASTER after slow motion goes from 0.25 to 0.5. Switching slow motion off gives
        // 1, not the speed used before it.
        if (CreativeHelper* creativeHelper = helper.Get()) creativeHelper->SetGameSpeed(*slow ? SlowmoToggler::kSlowTimeScale : 1.0f);
        if (Engine::UI::Text* shown = text.Get()) shown->SetText(*slow ? "x0.25" : "x1");
    });
}

void BuildHand(Engine::World& world, Engine::SceneObject& root) {
    Engine::SceneObject& canvasObject =
        UI::Prompts::AddOverlayCanvas(world, "CreativeHand", &root.GetTransform(), DevToolsTemplate::kHandOrder, false);
    // The hand lies over the interface, so it must let the pointer through to the buttons beneath
    // it.
    canvasObject.GetComponent<Engine::UI::CanvasGroup>()->SetBlocksRaycasts(false);
    Engine::SceneObject& handRoot = world.CreateObject("Hand", &canvasObject.GetTransform());
    Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(handRoot);
    // MoveTo writes a position measured from the bottom-left corner, so the anchors have to be
    // there; centred anchors would shift the hand by half a screen.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetSizeDelta({160.0f, 160.0f});
    auto& handGroup = handRoot.AddComponent<Engine::UI::CanvasGroup>();
    // Starts invisible; the first tap or ShowHand fades it in.
    handGroup.SetAlpha(0.0f);
    // Created before the picture, so the ring is drawn under the hand. They are siblings, which
    // means that shrinking the picture during a press leaves the ring's size alone.
    Engine::SceneObject& tap = world.CreateObject("Tap", &handRoot.GetTransform());
    Place(tap, {0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f});
    auto& tapGroup = tap.AddComponent<Engine::UI::CanvasGroup>();
    tapGroup.SetAlpha(0.0f);
    auto& mark = tap.AddComponent<Engine::UI::Image>();
    mark.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Ring));
    mark.SetRaycastTarget(false);
    Engine::SceneObject& picture = world.CreateObject("Picture", &handRoot.GetTransform());
    Place(picture, {0.5f, 0.5f}, {40.0f, -70.0f}, {160.0f, 160.0f});
    auto& hand = picture.AddComponent<Engine::UI::Image>();
    hand.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Hand));
    hand.SetPreserveAspect(true);
    hand.SetRaycastTarget(false);
    handRoot.AddComponent<CreativeHandView>().Setup(
        {&hand, &handGroup, &tapGroup, canvasObject.GetComponent<Engine::UI::Canvas>()});
    root.AddComponent<CreativeHand>();
}

} // namespace

Engine::SceneObject& DevToolsTemplate::Build(Engine::World& world, const Parts& parts, bool enabled) {
    // Components are added first and receive their Setup afterwards, yet several need it before
    // their creation call; that is why the whole tree is built inside one Construct call.
    return world.Construct([&parts, enabled](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = UI::Prompts::AddOverlayCanvas(w, "DevTools", nullptr, kDevToolsOrder, false);
        auto* devCanvas = root.GetComponent<Engine::UI::CanvasGroup>();
        auto& creative = root.AddComponent<CreativeHelper>();
        creative.SetHidableCanvases(parts.hidableCanvases);
        auto& slowmo = root.AddComponent<SlowmoToggler>();
        auto& debug = root.AddComponent<DebugHelper>();
        // The pet collection is left null here, so DebugHelper looks for it in the scene at its
        // Start.
        debug.Setup({parts.levelManagerController, nullptr}, DebugPets());

        Engine::SceneObject& fpsObject = w.CreateObject("FpsCounter", &root.GetTransform());
        Place(fpsObject, {0.5f, 1.0f}, {0.0f, -20.0f}, {300.0f, 60.0f});
        Engine::UI::Text& fpsText = AddText(w, "Text", fpsObject.GetTransform(), "FPS", 40, kDevColor);
        auto& fpsCounter = fpsObject.AddComponent<FpsCounter>();
        fpsCounter.Setup(&fpsText);

        // Before the panel, so the open panel draws over it.
        UI::Buttons::MyButton& open = AddButton(w, "DevPanelButton", root.GetTransform(), "DEV", {0.0f, 0.5f},
                                                {16.0f, 260.0f}, {150.0f, 90.0f}, kDevColor, 36);

        // The panel, hidden until the button opens it.
        Engine::SceneObject& panelObject = w.CreateObject("DevPanel", &root.GetTransform());
        // Must equal the number of rows.Next() calls below, since the panel's height is fixed
        // before the rows are made.
        constexpr int kRows = 6;
        Place(panelObject, {0.5f, 0.5f}, {0.0f, 0.0f}, {kPanelWidth, PanelRows::Height(kRows)});
        UI::Prompts::AddPanel(panelObject, UI::Prompts::kPanelColor);
        auto& panelGroup = panelObject.AddComponent<Engine::UI::CanvasGroup>();
        // The same state that DisableWindow sets, so the panel is already hidden before its Start
        // runs.
        panelGroup.SetAlpha(0.0f);
        panelGroup.SetInteractable(false);
        panelGroup.SetBlocksRaycasts(false);
        Engine::SceneObject& title = w.CreateObject("Title", &panelObject.GetTransform());
        Place(title, {0.5f, 1.0f}, {0.0f, -30.0f}, {600.0f, 80.0f});
        AddText(w, "Text", title.GetTransform(), "DEVELOPER", 48, kDevColor);
        UI::Buttons::MyButton& close = AddButton(w, "CloseButton", panelObject.GetTransform(), "X", {1.0f, 1.0f},
                                                 {-20.0f, -20.0f}, {100.0f, 100.0f}, kDevColor, 44);
        auto& panel = panelObject.AddComponent<DevPanelWindow>();
        panel.Setup(&close, &panelGroup);

        PanelRows rows(w, panelObject);
        Engine::SceneObject& first = rows.Next();
        UI::Buttons::MyButton& fpsSwitch = AddRowButton(w, first, 0, 2, FpsCounterDevOption::kShowText);
        // The option needs the button's text as well as the button, so it is looked up among the
        // button's children.
        first.AddComponent<FpsCounterDevOption>().Setup(
            {&fpsSwitch, fpsSwitch.GetSceneObject().GetComponentInChildren<Engine::UI::Text>(), &fpsCounter});
        UI::Buttons::MyButton& hideAll = AddRowButton(w, first, 1, 2, "HIDE ALL UI");
        hideAll.GetSceneObject().AddComponent<HideAllUIButton>().Setup({&hideAll, parts.sceneUi, &panel, devCanvas});

        BuildLevelRow(w, rows.Next(), parts);

        Engine::Ref<DebugHelper> helper(&debug);
        // Turns a DebugHelper method without arguments into a button callback that does nothing
        // once the helper is gone. The returned lambda copies the Ref and the method pointer, so
        // it does not depend on this function's locals.
        const auto on = [helper](void (DebugHelper::*action)()) {
            return [helper, action] {
                if (DebugHelper* target = helper.Get()) (target->*action)();
            };
        };
        Engine::SceneObject& grants = rows.Next();
        AddAction(w, grants, 0, 3, "+100 MEAT", [helper] {
            if (DebugHelper* target = helper.Get()) target->AddMeatResource(kMeatGrant);
        });
        AddAction(w, grants, 1, 3, "+50 EXP", [helper] {
            if (DebugHelper* target = helper.Get()) target->AddPlayerExp(kExperienceGrant);
        });
        // Shared between copies of the callback, like the slow-motion flag. The index runs 0, 1,
        // 2, 0 and moves on even when SpawnPet found no place for the pet.
        auto nextPet = std::make_shared<int>(0);
        AddAction(w, grants, 2, 3, "ADD PET", [helper, nextPet] {
            DebugHelper* target = helper.Get();
            if (!target || target->PetSpawnDataList().empty()) return;
            target->SpawnPet(*nextPet);
            *nextPet = (*nextPet + 1) % static_cast<int>(target->PetSpawnDataList().size());
        });
        Engine::SceneObject& pets = rows.Next();
        AddAction(w, pets, 0, 3, "EVOLVE TEAM", on(&DebugHelper::UpgradeAllPetInTeam));
        AddAction(w, pets, 1, 3, "CLEAR PETS", on(&DebugHelper::ClearAllPets));
        AddAction(w, pets, 2, 3, "EASY FIGHT", on(&DebugHelper::SwitchEasyFightMode));

        BuildSpeedRow(w, rows.Next(), creative, slowmo);

        Engine::SceneObject& capture = rows.Next();
        // The last argument marks both capture actions to close the panel, so that it does not
        // stay open over the picture being recorded.
        AddAction(w, capture, 0, 2, "HIDE HUD", on(&DebugHelper::SwitchShowHUD), true);
        AddAction(w, capture, 1, 2, "HIDE GUI", on(&DebugHelper::SwitchShowGUI), true);

        // The button was created early for its drawing order, but this component needs the panel,
        // so it is added only now. The enabled flag is used nowhere else: the panel and the
        // helpers are built either way.
        open.GetSceneObject().AddComponent<DevPanelButton>().Setup(&open, &panel, enabled);

        BuildHand(w, root);
        return root;
    });
}

} // namespace Infrastructure::DevTools
