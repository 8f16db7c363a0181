/*
 * Assembles each service window as a tree of objects on its own overlay canvas and returns the
 * root. Every builder works inside World::Construct: first the canvas, then panels, texts and
 * buttons, and last the controlling component, which receives pointers to the pieces through
 * Setup. RegisterTemplates ties the rating and policies builders to names, and those two take no
 * parent. The two alerts, the ad placeholder and the save notice are built under the parent the
 * caller passes.
 */
#include "game/ui/prompts/ServicePrompts.h"

#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/ui/MyButton.h"
#include "game/ui/prompts/InterstitialAdsContinuousAlertView.h"
#include "game/ui/prompts/InterstitialAdsDiscontinuousAlertView.h"
#include "game/ui/prompts/LocalAdPlaceholderView.h"
#include "game/ui/prompts/MyPoliciesPopUp.h"
#include "game/ui/prompts/PromptLayout.h"
#include "game/ui/prompts/RateUsPopUp.h"
#include "game/ui/prompts/RateUsStarElement.h"
#include "game/ui/prompts/SaveProblemNotice.h"

namespace UI::Prompts {

namespace {

using Engine::Vector2;

// The row layout follows this count, but RateUsPopUp::kFirstHighStar is a fixed index: with seven
// stars, the fourth would still be the first to rate high.
constexpr int kStarCount = 5;
const Engine::Color kStarOff{0.35f, 0.38f, 0.50f, 1.0f};
const Engine::Color kStarOn{1.0f, 0.82f, 0.22f, 1.0f};
// Full alpha, so the play beneath does not show through the placeholder's backdrop.
const Engine::Color kAdBackdrop{0.07f, 0.08f, 0.12f, 1.0f};
const Engine::Color kBarBack{0.0f, 0.0f, 0.0f, 0.45f};
const Engine::Color kBarFill{0.98f, 0.74f, 0.18f, 1.0f};
const Engine::Color kMuted{0.75f, 0.80f, 0.92f, 1.0f};
const Engine::Color kWarningColor{0.62f, 0.12f, 0.10f, 0.95f};

// Both layers of a star come from here with the same sprite, and both stretch over the star's
// object, so the lit shape covers the dim one exactly.
Engine::UI::Image& AddStarImage(Engine::World& world, std::string name, Engine::Transform& parent, Engine::Color color,
                                bool catchesTouches) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    Engine::UI::RectTransform::Of(object).Stretch();
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Star));
    image.SetPreserveAspect(true);
    image.SetColor(color);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

Zorvane::Scripts::RateUsPopUp::RateUsStarElement& AddStar(Engine::World& world, Engine::Transform& row, int index) {
    Engine::SceneObject& object = world.CreateObject("Star" + std::to_string(index + 1), &row);
    const float step = 150.0f;
    // Centres the row on the middle star: (index - 2) * 150 puts the five at -300, -150, 0, 150
    // and 300. At 130 wide they leave gaps of 20 and span 730 of the row's 760.
    Place(object, {0.5f, 0.5f}, {(static_cast<float>(index) - (kStarCount - 1) / 2.0f) * step, 0.0f}, {130.0f, 130.0f});
    // The dim star catches the click; the lit one lies over it while the star is on.
    AddStarImage(world, "Back", object.GetTransform(), kStarOff, true);
    Engine::SceneObject& lit = AddStarImage(world, "Lit", object.GetTransform(), kStarOn, false).GetSceneObject();
    auto& star = object.AddComponent<Zorvane::Scripts::RateUsPopUp::RateUsStarElement>();
    star.Setup(&lit);
    // Has to follow Setup, because Enable switches the object Setup stored. Without this call the
    // lit image would stay visible although the element's flag starts as false.
    star.Enable(false);
    return star;
}

// Returns the fill and not the bar, because the fill amount is what shows progress: 0 is empty,
// 0.5 colours the left half and 1 the whole length. Neither image takes touches.
Engine::UI::Image& AddBar(Engine::World& world, Engine::Transform& parent, Vector2 position, Vector2 size) {
    Engine::SceneObject& bar = world.CreateObject("Progress", &parent);
    Place(bar, {0.5f, 0.5f}, position, size);
    AddPanel(bar, kBarBack).SetRaycastTarget(false);
    Engine::SceneObject& fillObject = world.CreateObject("Fill", &bar.GetTransform());
    Engine::UI::RectTransform::Of(fillObject).Stretch(4.0f);
    auto& fill = fillObject.AddComponent<Engine::UI::Image>();
    fill.SetType(Engine::UI::ImageType::Filled);
    fill.SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill.SetFillOrigin(Engine::UI::FillOrigin::Left);
    fill.SetFillAmount(0.0f);
    fill.SetColor(kBarFill);
    fill.SetRaycastTarget(false);
    return fill;
}

} // namespace

// Has to run before either pop-up is created by name. The names double as the names of the root
// objects.
void ServicePrompts::RegisterTemplates() {
    Engine::Templates::Register(std::string(kRateUsPopUpTemplate),
                                [](Engine::World& world) -> Engine::SceneObject& { return BuildRateUsPopUp(world); });
    Engine::Templates::Register(std::string(kPoliciesPopUpTemplate),
                                [](Engine::World& world) -> Engine::SceneObject& { return BuildPoliciesPopUp(world); });
}

Engine::SceneObject& ServicePrompts::BuildRateUsPopUp(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = AddOverlayCanvas(w, std::string(kRateUsPopUpTemplate), nullptr, kRateUsOrder, false);
        // Made before the content because later siblings are drawn over earlier ones, as with the
        // dim and lit star; the other way round it would darken the panel.
        AddBackdrop(w, "Dimmer", root.GetTransform(), kDimmerColor, true);
        Engine::SceneObject& content = w.CreateObject("Content", &root.GetTransform());
        Place(content, {0.5f, 0.5f}, {0.0f, 0.0f}, {920.0f, 640.0f});
        AddPanel(content, kPanelColor);

        Engine::SceneObject& title = w.CreateObject("Title", &content.GetTransform());
        Place(title, {0.5f, 1.0f}, {0.0f, -60.0f}, {760.0f, 110.0f});
        AddText(w, "Text", title.GetTransform(), "ENJOYING LEASHBOUND?", 60, Engine::Color::White);
        Engine::SceneObject& question = w.CreateObject("Question", &content.GetTransform());
        Place(question, {0.5f, 1.0f}, {0.0f, -170.0f}, {760.0f, 80.0f});
        AddText(w, "Text", question.GetTransform(), "Tap a star to rate the game", 40, kMuted);

        Engine::SceneObject& row = w.CreateObject("Stars", &content.GetTransform());
        Place(row, {0.5f, 0.5f}, {0.0f, -60.0f}, {760.0f, 140.0f});
        Zorvane::Scripts::RateUsPopUp::RateUsPopUp::Parts parts;
        // The pop-up's ContentTransform leads to this panel, so scaling it leaves the dimmer at
        // full size. Handing over the root would scale both.
        parts.content = &content;
        // The order of this list is the rating: StarSelected takes a star's index in it as the
        // score, so the stars must go in from left to right.
        for (int index = 0; index < kStarCount; ++index) parts.starElements.push_back(&AddStar(w, row.GetTransform(), index));
        parts.closeButton = &AddButton(w, "CloseButton", content.GetTransform(), "LATER", {0.5f, 0.0f}, {0.0f, 50.0f},
                                       {360.0f, 110.0f});
        // The component goes on last, when all its parts exist, and Setup follows at once because
        // Awake subscribes to the close button and stars it finds stored.
        root.AddComponent<Zorvane::Scripts::RateUsPopUp::RateUsPopUp>().Setup(parts);
        return root;
    });
}

Engine::SceneObject& ServicePrompts::BuildPoliciesPopUp(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root =
            AddOverlayCanvas(w, std::string(kPoliciesPopUpTemplate), nullptr, kPoliciesOrder, false);
        // A strip near the bottom edge, over the owner's level bar (which stays in sight) and below where
        // play is steered; only the card takes touches.
        Engine::SceneObject& content = w.CreateObject("Content", &root.GetTransform());
        // The three buttons below stand at -340, 0 and 340 and are 320 wide, which leaves 20
        // between neighbours. Together they take 1000 of the card's 1040, so a wider button or a
        // fourth one needs a new layout.
        Place(content, {0.5f, 0.0f}, {0.0f, 178.0f}, {1040.0f, 196.0f});
        AddPanel(content, kPanelColor);
        Engine::SceneObject& text = w.CreateObject("Text", &content.GetTransform());
        Place(text, {0.5f, 1.0f}, {0.0f, -8.0f}, {1000.0f, 70.0f});
        AddText(w, "Label", text.GetTransform(), "Please read and accept our Privacy Policy and Terms of Use", 34,
                Engine::Color::White);

        Zorvane::Scripts::PolicesPopUp::MyPoliciesPopUp::Parts parts;
        parts.content = &content;
        parts.privacyPolicyButton = &AddButton(w, "PrivacyPolicyButton", content.GetTransform(), "PRIVACY POLICY",
                                               {0.5f, 0.0f}, {-340.0f, 16.0f}, {320.0f, 92.0f}, kLinkColor, 32);
        parts.termsOfUseButton = &AddButton(w, "TermsOfUseButton", content.GetTransform(), "TERMS OF USE",
                                            {0.5f, 0.0f}, {0.0f, 16.0f}, {320.0f, 92.0f}, kLinkColor, 32);
        parts.acceptButton = &AddButton(w, "AcceptButton", content.GetTransform(), "ACCEPT", {0.5f, 0.0f},
                                        {340.0f, 16.0f}, {320.0f, 92.0f});
        root.AddComponent<Zorvane::Scripts::PolicesPopUp::MyPoliciesPopUp>().Setup(parts);
        // Only the card starts switched off. The root stays active, so the component on it is not
        // switched off along with the card.
        content.SetActive(false);
        return root;
    });
}

// Shares its root name and canvas order with BuildDiscontinuousAlert, so the two cannot be told
// apart by name. This one is a small pill without a dimmer.
Engine::SceneObject& ServicePrompts::BuildContinuousAlert(Engine::World& world, Engine::Transform* parent) {
    return world.Construct([parent](Engine::World& w) -> Engine::SceneObject& {
        // The last argument is true in the builders that later fetch a CanvasGroup from the root,
        // and false in the two pop-ups, which do not use one.
        Engine::SceneObject& root = AddOverlayCanvas(w, "InterstitialAlert", parent, kAlertOrder, true);
        Engine::SceneObject& pill = w.CreateObject("Pill", &root.GetTransform());
        Place(pill, {0.5f, 1.0f}, {0.0f, -330.0f}, {520.0f, 110.0f});
        // The panel is no touch target, so the pill does not block the controls under it while
        // play goes on.
        AddPanel(pill, kPanelColor).SetRaycastTarget(false);
        Engine::UI::Text& label = AddText(w, "TimeToAd", pill.GetTransform(), "5 sec to AD", 52, Engine::Color::White);
        auto& view = root.AddComponent<UI::Ads::InterstitialAdsContinuousAlertView>();
        view.Setup({root.GetComponent<Engine::UI::CanvasGroup>(), &label});
        return root;
    });
}

Engine::SceneObject& ServicePrompts::BuildDiscontinuousAlert(Engine::World& world, Engine::Transform* parent) {
    return world.Construct([parent](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = AddOverlayCanvas(w, "InterstitialAlert", parent, kAlertOrder, true);
        AddBackdrop(w, "Dimmer", root.GetTransform(), kDimmerColor, false);
        Engine::SceneObject& title = w.CreateObject("Title", &root.GetTransform());
        Place(title, {0.5f, 0.5f}, {0.0f, 90.0f}, {900.0f, 110.0f});
        AddText(w, "Text", title.GetTransform(), "AD BREAK", 72, Engine::Color::White);
        Engine::UI::Image& bar = AddBar(w, root.GetTransform(), {0.0f, -40.0f}, {640.0f, 40.0f});
        auto& view = root.AddComponent<UI::Ads::InterstitialAdsDiscontinuousAlertView>();
        // The view gets the fill image returned by AddBar, so it sets progress through the fill
        // amount and needs no knowledge of the bar's background.
        view.Setup({root.GetComponent<Engine::UI::CanvasGroup>(), &bar});
        return root;
    });
}

Engine::SceneObject& ServicePrompts::BuildAdPlaceholder(Engine::World& world, Engine::Transform* parent,
                                                        Zorvane::Scripts::MyAds::LocalAdNetworkAdapter& adapter) {
    // Capturing the adapter by reference is enough, since Construct has run the builder by the
    // time it returns the finished object.
    return world.Construct([parent, &adapter](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = AddOverlayCanvas(w, "LocalAdPlaceholder", parent, kAdPlaceholderOrder, true);
        AddBackdrop(w, "Backdrop", root.GetTransform(), kAdBackdrop, true);
        Engine::SceneObject& title = w.CreateObject("Title", &root.GetTransform());
        Place(title, {0.5f, 0.5f}, {0.0f, 60.0f}, {960.0f, 260.0f});
        Engine::UI::Text& text = AddText(w, "Text", title.GetTransform(), "ADVERTISEMENT", 80, Engine::Color::White);
        Engine::SceneObject& note = w.CreateObject("Note", &root.GetTransform());
        Place(note, {0.5f, 0.0f}, {0.0f, 160.0f}, {960.0f, 80.0f});
        AddText(w, "Text", note.GetTransform(), "shown by the local ad adapter", 36, kMuted);
        auto& view = root.AddComponent<UI::Ads::LocalAdPlaceholderView>();
        // The view receives the address of the caller's adapter, not a copy, so it works with the
        // same adapter object the caller holds.
        view.Setup({&adapter, root.GetComponent<Engine::UI::CanvasGroup>(), &text});
        return root;
    });
}

// The card starts out unseen, because SaveProblemNotice::Awake hides its group; it appears once
// Update finds a store that cannot save.
Engine::SceneObject& ServicePrompts::BuildSaveProblemNotice(Engine::World& world, Engine::Transform* parent) {
    return world.Construct([parent](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = AddOverlayCanvas(w, "SaveProblemNotice", parent, kSaveProblemOrder, true);
        Engine::SceneObject& card = w.CreateObject("Card", &root.GetTransform());
        // Below the top bar, clear of the joystick's thumb and the windows' buttons.
        Place(card, {0.5f, 1.0f}, {0.0f, -470.0f}, {960.0f, 120.0f});
        AddPanel(card, kWarningColor).SetRaycastTarget(false);
        AddText(w, "Text", card.GetTransform(), SaveProblemNotice::kText, 40, Engine::Color::White);
        // The group belongs to the root, so hiding it takes the card and its text along while the
        // component keeps running its checks.
        root.AddComponent<SaveProblemNotice>().Setup(root.GetComponent<Engine::UI::CanvasGroup>());
        return root;
    });
}

} // namespace UI::Prompts
