/*
 * Builds the whole level interface in code: one root object with SceneUI on it and three windows
 * below, each on its own canvas. Build calls one builder per window; these create the window shell
 * with AddWindow, fill it through the small helpers for text, buttons and panels, and hand the
 * finished parts to the window's Setup. Children are therefore made before the component that
 * receives them. The helpers share one layout rule: Place uses the same point as anchor and pivot,
 * so positions are offsets from that point of the parent, with y growing upwards.
 */
#include "game/shell/SceneUITemplate.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/ui/ActionToPlay.h"
#include "game/ui/GameWindow.h"
#include "game/ui/LosingWindow.h"
#include "game/ui/MyButton.h"
#include "game/ui/RestartConfirmation.h"
#include "game/ui/buttons/SettingsExpandButton.h"
#include "game/ui/buttons/SoundToggleButton.h"
#include "game/ui/buttons/VibroButton.h"
#include "game/ui/icons/GameIcons.h"
#include "game/shell/SceneUI.h"
#include "game/ui/VictoryWindow.h"

namespace UI {

namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;

// Shared by the result windows' dimmers and the restart question's backdrop, so a change here
// darkens all of them.
const Engine::Color kPanelColor{0.0f, 0.0f, 0.0f, 0.55f};
// The top row of the HUD: RESTART and SETTINGS in the corners, small enough to leave play the screen.
constexpr float kTopRowInset = 24.0f;
// The height also sets the settings button, the level title, the progress bar's offset and the
// start of the settings panel, so changing it moves the whole top band.
constexpr Vector2 kTopButtonSize{210.0f, 84.0f};
constexpr int kTopButtonFont = 34;
const Engine::Color kButtonColor{0.98f, 0.74f, 0.18f, 1.0f};
const Engine::Color kButtonTextColor{0.20f, 0.12f, 0.05f, 1.0f};
const Engine::Color kBarBackColor{0.0f, 0.0f, 0.0f, 0.35f};
const Engine::Color kBarFillColor{0.40f, 0.85f, 0.35f, 1.0f};
const Engine::Color kCardColor{0.16f, 0.20f, 0.32f, 0.97f};
const Engine::Color kNoteColor{1.0f, 0.80f, 0.55f, 1.0f};

// Returns a reference because callers pass its address to SetSprite; a returned copy would be gone
// before the image could draw it.
const Engine::UI::Sprite& SpriteOf(Engine::UI::SpriteShape shape) { return Engine::UI::SpriteAtlas::Default().Get(shape); }

// A rectangle anchored at `anchor` of its parent, `size` units, its pivot on the anchor.
RectTransform& Place(Engine::SceneObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    // With the pivot on the anchor, the offset runs from the parent's corner or edge to the same
    // corner or edge of the object. Anchor {1, 1} with position {-24, -24} puts the top right
    // corner 24 units left of and 24 below the parent's.
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// The text fills its parent, so its box is set by the parent alone. Callers that need a box of
// their own first create and Place a holder object, then add the text to it.
Engine::UI::Text& AddText(Engine::World& world, std::string name, Engine::Transform& parent, std::string_view text,
                          int fontSize, Engine::Color color) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    RectTransform::Of(object).Stretch();
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    label.SetColor(color);
    // Labels lie over buttons and the prompt, so they let presses through to what is beneath.
    label.SetRaycastTarget(false);
    return label;
}

// Makes a button of two layers: a white frame on the button object itself and a coloured "Face"
// inset by 6 units. A 210 by 84 button therefore has a face of 198 by 72. An empty text leaves out
// the label, for callers that fill the face themselves.
Engine::SceneObject& AddButtonObject(Engine::World& world, std::string name, Engine::Transform& parent,
                                     std::string_view text, Vector2 anchor, Vector2 position, Vector2 size) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    Place(object, anchor, position, size);
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(&SpriteOf(Engine::UI::SpriteShape::RoundedRectangle));
    image.SetType(Engine::UI::ImageType::Sliced);
    object.AddComponent<Engine::UI::Button>();
    // The button's own tint shows its state; the colour stays in the label's contrast.
    image.SetColor(Engine::Color::White);
    // The name is relied on: the sound and vibration switches look this child up as "Face" and use
    // the result unchecked.
    Engine::SceneObject& face = world.CreateObject("Face", &object.GetTransform());
    RectTransform::Of(face).Stretch(6.0f);
    auto& faceImage = face.AddComponent<Engine::UI::Image>();
    faceImage.SetSprite(&SpriteOf(Engine::UI::SpriteShape::RoundedRectangle));
    faceImage.SetType(Engine::UI::ImageType::Sliced);
    faceImage.SetColor(kButtonColor);
    // Presses are left to the frame image, which sits on the same object as the button.
    faceImage.SetRaycastTarget(false);
    if (!text.empty()) AddText(world, "Label", face.GetTransform(), text, 44, kButtonTextColor);
    return object;
}

// Adds the game's button component on top of the engine's one; its OnClick is what SceneUI
// connects to.
Buttons::MyButton& AddButton(Engine::World& world, std::string name, Engine::Transform& parent, std::string_view text,
                             Vector2 anchor, Vector2 position, Vector2 size) {
    return AddButtonObject(world, std::move(name), parent, text, anchor, position, size).AddComponent<Buttons::MyButton>();
}

// A switch of the settings panel for the effects or the music, its label saying whether it is on.
void AddSoundSwitch(Engine::World& world, Engine::Transform& panel, std::string name, Buttons::SoundSetting setting,
                    std::string label, float top) {
    // Hangs from the top centre of the panel, so `top` is negative and counts down from the
    // panel's upper edge. The empty text keeps AddButtonObject from adding a label of its own.
    Engine::SceneObject& object = AddButtonObject(world, std::move(name), panel, "", {0.5f, 1.0f}, {0.0f, top}, {220.0f, 80.0f});
    auto& toggle = object.AddComponent<Buttons::SoundToggleButton>();
    // Can be dereferenced because AddButtonObject creates this child every time.
    Engine::Transform& face = *object.GetTransform().Find("Face");
    face.GetSceneObject().GetComponent<Engine::UI::Image>()->SetColor({0.30f, 0.62f, 0.95f, 1.0f});
    // The label starts empty; the toggle gets both the text object and the word to build its
    // caption from.
    toggle.SetSetting(setting, &AddText(world, "Label", face, "", 30, kButtonTextColor), std::move(label));
}

// SETTINGS unfolds a panel under it with the vibration and sound switches and a button that folds it again.
Buttons::SettingsExpandButton& AddSettingsButton(Engine::World& world, Engine::Transform& parent) {
    // Repeats the frame and face of AddButtonObject by hand, because that helper centres its label
    // over the full face, and here the word has to keep its place while the button grows.
    Engine::SceneObject& object = world.CreateObject("SettingsButton", &parent);
    // Wide enough for the unfolded panel's switch.
    const Vector2 size{250.0f, kTopButtonSize.y};
    // Pinned by its top right corner, so a greater height extends the button downwards and leaves
    // its top edge where it is.
    Place(object, {1.0f, 1.0f}, {-24.0f, -kTopRowInset}, size);
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(&SpriteOf(Engine::UI::SpriteShape::RoundedRectangle));
    image.SetType(Engine::UI::ImageType::Sliced);
    object.AddComponent<Engine::UI::Button>();
    Engine::SceneObject& face = world.CreateObject("Face", &object.GetTransform());
    // Stretched rather than sized, so the face follows the frame when it grows.
    RectTransform::Of(face).Stretch(6.0f);
    auto& faceImage = face.AddComponent<Engine::UI::Image>();
    faceImage.SetSprite(&SpriteOf(Engine::UI::SpriteShape::RoundedRectangle));
    faceImage.SetType(Engine::UI::ImageType::Sliced);
    faceImage.SetColor(kButtonColor);
    faceImage.SetRaycastTarget(false);
    // The word stays at the top while the frame stretches down over the panel.
    Engine::SceneObject& title = world.CreateObject("Title", &face.GetTransform());
    // The face's folded size: 250 by 84 less 6 units on each side is 238 by 72. Pinned to the top,
    // it does not follow the face's height.
    Place(title, {0.5f, 1.0f}, {0.0f, 0.0f}, size - Vector2(12.0f, 12.0f));
    AddText(world, "Label", title.GetTransform(), "SETTINGS", kTopButtonFont, kButtonTextColor);

    Engine::SceneObject& panel = world.CreateObject("SettingsPanel", &object.GetTransform());
    // The offset is 10 - 84 = -74, so the panel begins 74 units below the button's top, 10 above
    // its folded lower edge. Its height of 450 holds four rows with gaps of 10: vibration from 10
    // to 160, sound from 170 to 250, music from 260 to 340 and close from 350 to 440.
    Place(panel, {0.5f, 1.0f}, {0.0f, 10.0f - kTopButtonSize.y}, {240.0f, 450.0f});
    auto& panelGroup = panel.AddComponent<Engine::UI::CanvasGroup>();
    // The panel starts invisible, matching the folded button.
    panelGroup.SetAlpha(0.0f);

    const Icons::GameIcons& icons = Icons::GameIcons::Default();
    // Taller than the sound switches, 150 against 80, because it holds an icon above its word.
    Engine::SceneObject& vibrationObject = AddButtonObject(world, "VibroButton", panel.GetTransform(), "", {0.5f, 1.0f},
                                                           {0.0f, -10.0f}, {220.0f, 150.0f});
    auto& vibro = vibrationObject.AddComponent<Buttons::VibroButton>();
    // The same lookup as in AddSoundSwitch, and it depends on the same child name.
    Engine::Transform& vibrationFace = *vibrationObject.GetTransform().Find("Face");
    vibrationFace.GetSceneObject().GetComponent<Engine::UI::Image>()->SetColor({0.30f, 0.62f, 0.95f, 1.0f});
    Engine::SceneObject& iconObject = world.CreateObject("Icon", &vibrationFace);
    Place(iconObject, {0.5f, 1.0f}, {0.0f, -6.0f}, {96.0f, 96.0f});
    auto& icon = iconObject.AddComponent<Engine::UI::Image>();
    // The icon keeps its proportions inside the square box instead of being stretched to fill it.
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    Engine::SceneObject& word = world.CreateObject("Word", &vibrationFace);
    // 208 is the full width of the face: 220 less 6 on each side.
    Place(word, {0.5f, 0.0f}, {0.0f, 2.0f}, {208.0f, 44.0f});
    AddText(world, "Label", word.GetTransform(), "VIBRATION", 30, kButtonTextColor);
    // One image serves both states; the button receives the sprites for on and off to show in it.
    vibro.SetImages(&icon, &icons.Get(Icons::GameIcon::VibrationOn), &icons.Get(Icons::GameIcon::VibrationOff));
    // Each offset is the previous row's lower edge plus 10: vibration ends at 160, so sound starts
    // at 170, and sound ends at 250, so music starts at 260.
    AddSoundSwitch(world, panel.GetTransform(), "SoundButton", Buttons::SoundSetting::Effects, "SOUND", -170.0f);
    AddSoundSwitch(world, panel.GetTransform(), "MusicButton", Buttons::SoundSetting::Music, "MUSIC", -260.0f);

    // Pinned to the panel's bottom edge, unlike the rows above, so a change of panel height moves
    // it along.
    Buttons::MyButton& close = AddButton(world, "HideSettingsButton", panel.GetTransform(), "CLOSE", {0.5f, 0.0f},
                                         {0.0f, 10.0f}, {220.0f, 90.0f});

    auto& settings = object.AddComponent<Buttons::SettingsExpandButton>();
    // Set last, since the parts are the panel, its group and the close button made above.
    settings.SetParts({&RectTransform::Of(panel), &panelGroup, &close, Buttons::SettingsExpandButton::kDefaultOpenDuration});
    return settings;
}

// A full-screen window on its own overlay canvas; hidden until the interface shows it.
template <typename Window>
Window& AddWindow(Engine::World& world, std::string name, Engine::Transform& parent, int sortingOrder) {
    // Gives every window the same shell: canvas, scaler and group first, the window component
    // last, so all three are on the object by the time the window is added.
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<Engine::UI::CanvasScaler>();
    scaler.SetScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(SceneUITemplate::kReferenceResolution);
    // Halfway between following the screen's width and its height, so neither a tall nor a wide
    // screen alone decides the scale.
    scaler.SetMatchWidthOrHeight(0.5f);
    auto& group = object.AddComponent<Engine::UI::CanvasGroup>();
    // Alpha 0 only hides the window. The two flags below are also needed, or an unseen window
    // could still take presses or block those meant for another.
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    return object.AddComponent<Window>();
}

// Both result windows call this first, which makes the dimmer their first child, with title and
// button following it.
void AddDimmer(Engine::World& world, Engine::Transform& parent) {
    Engine::SceneObject& dimmer = world.CreateObject("Dimmer", &parent);
    RectTransform::Of(dimmer).Stretch();
    dimmer.AddComponent<Engine::UI::Image>().SetColor(kPanelColor);
}

// Makes the whole screen the button: the object is stretched over the window, and the hand and
// caption are only pictures on it.
ActionToPlay& AddPrompt(Engine::World& world, Engine::Transform& parent) {
    Engine::SceneObject& object = world.CreateObject("TapToPlay", &parent);
    RectTransform::Of(object).Stretch();
    object.AddComponent<Engine::UI::CanvasGroup>();
    // Fully transparent, yet still needed: it gives the button an area to be pressed without
    // covering the level.
    object.AddComponent<Engine::UI::Image>().SetColor(Engine::Color::Clear);
    object.AddComponent<Engine::UI::Button>();
    auto& prompt = object.AddComponent<ActionToPlay>();

    Engine::SceneObject& hand = world.CreateObject("Hand", &object.GetTransform());
    // Measured from the bottom edge: the hand covers 420 to 600 and the caption below it 300 to
    // 410, which leaves 10 units between them.
    Place(hand, {0.5f, 0.0f}, {0.0f, 420.0f}, {180.0f, 180.0f});
    auto& handImage = hand.AddComponent<Engine::UI::Image>();
    handImage.SetSprite(&SpriteOf(Engine::UI::SpriteShape::Hand));
    handImage.SetPreserveAspect(true);
    // Turned off so that a tap on the hand reaches the full-screen image behind it.
    handImage.SetRaycastTarget(false);

    Engine::SceneObject& caption = world.CreateObject("Caption", &object.GetTransform());
    Place(caption, {0.5f, 0.0f}, {0.0f, 300.0f}, {900.0f, 110.0f});
    AddText(world, "Text", caption.GetTransform(), "TAP TO PLAY", 64, Engine::Color::White);
    return prompt;
}

// RESTART's question: a dark card in the middle of the screen, over a dimmer that keeps touches off play.
Windows::RestartConfirmation& AddRestartConfirmation(Engine::World& world, Engine::Transform& parent) {
    Engine::SceneObject& object = world.CreateObject("RestartConfirmation", &parent);
    RectTransform::Of(object).Stretch();
    auto& group = object.AddComponent<Engine::UI::CanvasGroup>();
    // The backdrop is an image on the question's own object, so the one group above covers
    // backdrop and card together.
    object.AddComponent<Engine::UI::Image>().SetColor(kPanelColor);

    Engine::SceneObject& card = world.CreateObject("Card", &object.GetTransform());
    // The card is 470 high. From its top, the question takes 40 to 140, the note 150 to 220 and
    // the buttons 300 to 430, which leaves 40 units below them.
    Place(card, {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 470.0f}).SetPivot({0.5f, 0.5f});
    auto& cardImage = card.AddComponent<Engine::UI::Image>();
    cardImage.SetSprite(&SpriteOf(Engine::UI::SpriteShape::RoundedRectangle));
    cardImage.SetType(Engine::UI::ImageType::Sliced);
    cardImage.SetColor(kCardColor);
    // Presses on the card beside its buttons fall through to the backdrop, which stops them.
    cardImage.SetRaycastTarget(false);
    Engine::SceneObject& question = world.CreateObject("Question", &card.GetTransform());
    Place(question, {0.5f, 1.0f}, {0.0f, -40.0f}, {760.0f, 100.0f});
    AddText(world, "Text", question.GetTransform(), "RESTART LEVEL?", 64, Engine::Color::White);
    Engine::SceneObject& note = world.CreateObject("Note", &card.GetTransform());
    Place(note, {0.5f, 1.0f}, {0.0f, -150.0f}, {760.0f, 70.0f});
    AddText(world, "Text", note.GetTransform(), "THE BACKPACK'S LOAD IS LOST", 38, kNoteColor);
    // The two buttons are pinned to opposite lower corners. Of the card's 820 units, 40 + 350 on
    // each side leave a gap of 40 between them.
    auto& no = AddButton(world, "NoButton", card.GetTransform(), "NO", {0.0f, 0.0f}, {40.0f, 40.0f}, {350.0f, 130.0f});
    auto& yes = AddButton(world, "YesButton", card.GetTransform(), "YES", {1.0f, 0.0f}, {-40.0f, 40.0f}, {350.0f, 130.0f});

    auto& confirmation = object.AddComponent<Windows::RestartConfirmation>();
    // Runs after both buttons exist, because it takes pointers to them and to the group.
    confirmation.Setup({&group, &yes, &no});
    return confirmation;
}

// Lays out the play window in two bands, the top row of buttons and title and the progress bar
// below, then adds the prompt and the restart question over the full screen. Every part the window
// changes later is collected in Parts at the end.
Windows::GameWindow& BuildGameWindow(Engine::World& world, Engine::Transform& parent,
                                     const SceneUITemplate::Timings& timings) {
    auto& window = AddWindow<Windows::GameWindow>(world, "GameWindow", parent, SceneUITemplate::kGameWindowOrder);
    window.SetTimings(timings.showDelay, timings.fadeInDuration, timings.fadeOutDuration);
    Engine::Transform& root = window.GetTransform();

    // The title between the top buttons, the level's bar under it: both inside the HUD's thin top band.
    Engine::SceneObject& title = world.CreateObject("LevelTitle", &root);
    // Shares the top inset and height of the buttons beside it, so all three stand in one row.
    Place(title, {0.5f, 1.0f}, {0.0f, -kTopRowInset}, {520.0f, kTopButtonSize.y});
    // The starting text; the object goes to the window as currentLevelText.
    Engine::UI::Text& levelText = AddText(world, "Text", title.GetTransform(), "LEVEL 1", 64, Engine::Color::White);

    Engine::SceneObject& bar = world.CreateObject("Progress", &root);
    // The offset is 24 + 84 + 12 = 120, which puts the bar 12 units under the title, from 120 to
    // 150 below the top.
    Place(bar, {0.5f, 1.0f}, {0.0f, -(kTopRowInset + kTopButtonSize.y + 12.0f)}, {520.0f, 30.0f});
    auto& back = bar.AddComponent<Engine::UI::Image>();
    back.SetSprite(&SpriteOf(Engine::UI::SpriteShape::RoundedRectangle));
    back.SetType(Engine::UI::ImageType::Sliced);
    back.SetColor(kBarBackColor);
    back.SetRaycastTarget(false);
    Engine::SceneObject& fillObject = world.CreateObject("Fill", &bar.GetTransform());
    // Inset by 4 on each side, so the 520 by 30 bar holds a fill of 512 by 22 and the back shows
    // as a border.
    RectTransform::Of(fillObject).Stretch(4.0f);
    auto& fill = fillObject.AddComponent<Engine::UI::Image>();
    // Progress is shown through the fill amount, from 0 to 1 starting at the left, so the
    // rectangle itself never has to be resized.
    fill.SetType(Engine::UI::ImageType::Filled);
    fill.SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill.SetFillOrigin(Engine::UI::FillOrigin::Left);
    fill.SetFillAmount(0.0f);
    fill.SetColor(kBarFillColor);
    fill.SetRaycastTarget(false);

    auto& restart = AddButton(world, "RestartButton", root, "RESTART", {0.0f, 1.0f}, {24.0f, -kTopRowInset}, kTopButtonSize);
    // AddButton writes its label at size 44, which is meant for the large buttons, so this one is
    // reduced to the top row's 34.
    if (auto* label = restart.GetSceneObject().GetComponentInChildren<Engine::UI::Text>()) label->SetFontSize(kTopButtonFont);
    auto& settings = AddSettingsButton(world, root);
    ActionToPlay& prompt = AddPrompt(world, root);
    Windows::RestartConfirmation& confirmation = AddRestartConfirmation(world, root);

    // Filled by name rather than by position, so each pointer can be matched to its part at a
    // glance.
    Windows::GameWindow::Parts parts;
    parts.currentLevelText = &levelText;
    parts.progressImage = &fill;
    parts.restartButton = &restart;
    parts.settingsButton = &settings;
    parts.actionToPlay = &prompt;
    parts.restartConfirmation = &confirmation;
    // These three timings concern the level text and the prompt; the fades were set through
    // SetTimings above.
    window.Setup(parts, {timings.hideLevelTextInterval, timings.blockedControl, timings.hideViewTime});
    return window;
}

Windows::VictoryWindow& BuildVictoryWindow(Engine::World& world, Engine::Transform& parent,
                                           const SceneUITemplate::Timings& timings) {
    // Victory and losing windows share one sorting order, separate from the play window's.
    auto& window = AddWindow<Windows::VictoryWindow>(world, "VictoryWindow", parent, SceneUITemplate::kResultWindowOrder);
    // Result windows take resultShowDelay where the play window takes showDelay; the fade times
    // are the same for all three.
    window.SetTimings(timings.resultShowDelay, timings.fadeInDuration, timings.fadeOutDuration);
    Engine::Transform& root = window.GetTransform();
    AddDimmer(world, root);
    Engine::SceneObject& title = world.CreateObject("Completed", &root);
    // Offsets here run from centre to centre. The title covers 150 to 290 above the middle and the
    // button 85 to 235 below it.
    Place(title, {0.5f, 0.5f}, {0.0f, 220.0f}, {1000.0f, 140.0f});
    Engine::UI::Text& text = AddText(world, "Text", title.GetTransform(), "LEVEL 1 COMPLETED", 80, Engine::Color::White);
    auto& button = AddButton(world, "ContinueButton", root, "CONTINUE", {0.5f, 0.5f}, {0.0f, -160.0f}, {520.0f, 150.0f});
    // The title text is handed over along with the button, so the window can replace the "LEVEL 1
    // COMPLETED" set here.
    window.Setup(&button, &text);
    return window;
}

Windows::LosingWindow& BuildLosingWindow(Engine::World& world, Engine::Transform& parent,
                                         const SceneUITemplate::Timings& timings) {
    auto& window = AddWindow<Windows::LosingWindow>(world, "LosingWindow", parent, SceneUITemplate::kResultWindowOrder);
    window.SetTimings(timings.resultShowDelay, timings.fadeInDuration, timings.fadeOutDuration);
    Engine::Transform& root = window.GetTransform();
    AddDimmer(world, root);
    Engine::SceneObject& title = world.CreateObject("Lost", &root);
    Place(title, {0.5f, 0.5f}, {0.0f, 220.0f}, {1000.0f, 140.0f});
    AddText(world, "Text", title.GetTransform(), "ALL PETS LOST", 80, Engine::Color::White);
    auto& button = AddButton(world, "RestartButton", root, "RESTART", {0.5f, 0.5f}, {0.0f, -160.0f}, {520.0f, 150.0f});
    // Only the button is handed over: the losing title names no level and stays as written.
    window.Setup(&button);
    return window;
}

} // namespace

// Returns the interface with its windows built but not yet connected; SceneUI::Init has to follow
// with the level manager controller before any button or level event has an effect.
SceneUI& SceneUITemplate::Build(Engine::World& world, const Timings& timings) {
    // The whole tree is made inside this callback, Setup included, in keeping with the rule that
    // Setup comes before the creation call.
    Engine::SceneObject& root = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& object = w.CreateObject("SceneUI");
        auto& sceneUI = object.AddComponent<SceneUI>();
        Windows::GameWindow& game = BuildGameWindow(w, object.GetTransform(), timings);
        Windows::VictoryWindow& victory = BuildVictoryWindow(w, object.GetTransform(), timings);
        Windows::LosingWindow& losing = BuildLosingWindow(w, object.GetTransform(), timings);
        // Needs all three windows, so it comes after the builders.
        sceneUI.Setup(&game, &victory, &losing);
        return object;
    });
    // The lookup cannot come back empty, because the callback put SceneUI on this same root
    // object.
    return *root.GetComponent<SceneUI>();
}

} // namespace UI
