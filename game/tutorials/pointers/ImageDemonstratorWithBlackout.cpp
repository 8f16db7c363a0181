/*
 * Darkens a canvas through one reusable overlay object: each show collects the old holes, moves
 * the overlay into the images' canvas, nests one hole per image, hangs the dark image under the
 * innermost hole and fades in. That order matters, because positions are read from a finished
 * layout and the dark image needs the last hole as its parent. Holes circulate between the list in
 * use and a pool, so repeated shows seldom create objects. A show counter ties a pending fade-out
 * to the show it was meant to end.
 */
#include "game/tutorials/pointers/ImageDemonstratorWithBlackout.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/CanvasGroupExtension.h"

namespace Gameplay::Tutorials {

namespace {

using Engine::UI::Image;
using Engine::UI::RectTransform;
using Extensions::CanvasGroupExtension;

constexpr Engine::Color kBlackoutColor{0.0f, 0.0f, 0.0f, 0.72f};

// The outermost canvas over the image: the one that covers the screen.
Engine::UI::Canvas* RootCanvasOf(const Image& image) {
    Engine::UI::Canvas* root = nullptr;
    // The walk starts at the image itself and goes on to the top, so a canvas found later replaces
    // a nested one found earlier. Null comes back when no ancestor has a canvas.
    for (Engine::Transform* node = &image.GetTransform(); node; node = node->GetParent()) {
        if (auto* canvas = node->GetSceneObject().GetComponent<Engine::UI::Canvas>()) root = canvas;
    }
    return root;
}

// Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre whatever the pivot: (0,
// 0) and (200, 100) give (100, 50).
Engine::Vector3 WorldCentre(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// The hole keeps its place and size whatever its parent: it is placed by its centre in world space.
void PlaceCentred(RectTransform& rect, Engine::Vector2 size, Engine::Vector3 worldCentre) {
    // With both anchors on one point the size delta is the whole size, and with a central pivot
    // the position set last is the centre itself. Placing first and changing the pivot afterwards
    // could shift the rectangle.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    rect.GetTransform().SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    rect.GetTransform().SetPosition(worldCentre);
}

} // namespace

void ImageDemonstratorWithBlackout::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName),
                                [](Engine::World& world) -> Engine::SceneObject& { return Build(world); });
}

// Setup runs inside the construction callback because the component depends on its parts: Awake
// already needs the canvas group.
Engine::SceneObject& ImageDemonstratorWithBlackout::Build(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        RectTransform::Of(root).Stretch();
        auto& group = root.AddComponent<Engine::UI::CanvasGroup>();

        Engine::SceneObject& maskObject = w.CreateObject("Mask", &root.GetTransform());
        RectTransform::Of(maskObject);
        auto& mask = maskObject.AddComponent<Image>();
        maskObject.AddComponent<Engine::UI::Mask>().SetInverted(true);
        // The template stays inactive and never becomes a hole itself; TakeMask only reads its
        // image type when it makes a new one.
        maskObject.SetActive(false);

        Engine::SceneObject& blackoutObject = w.CreateObject("Blackout", &root.GetTransform());
        RectTransform::Of(blackoutObject).Stretch(-kBlackoutMargin);
        auto& blackout = blackoutObject.AddComponent<Image>();
        blackout.SetColor(kBlackoutColor);

        root.AddComponent<ImageDemonstratorWithBlackout>().Setup({&group, &blackout, &mask});
        return root;
    });
}

void ImageDemonstratorWithBlackout::Setup(const Parts& parts) {
    _canvasGroup = parts.canvasGroup;
    _blackout = parts.blackout;
    _maskTemplate = parts.maskTemplate;
}

// The overlay starts transparent and inactive; MoveInto activates it again when a show begins.
void ImageDemonstratorWithBlackout::Awake() {
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtension::Set(*group, 0.0f, false, false);
    GetSceneObject().SetActive(false);
}

// Holes whose image has been destroyed are left out, so the result can be shorter than the stored
// list.
std::vector<Image*> ImageDemonstratorWithBlackout::Masks() const {
    std::vector<Image*> masks;
    for (const Engine::Ref<Image>& mask : _masks) {
        if (Image* image = mask.Get()) masks.push_back(image);
    }
    return masks;
}

void ImageDemonstratorWithBlackout::Show(Image& image, float scale, float appearTime, const Engine::UI::Sprite* overrideSprite) {
    Reset();
    if (!MoveInto(image)) return;
    Image* mask = TakeMask(RectTransform::Of(GetSceneObject()));
    if (!mask) return;
    // Without an override the hole takes the sprite the image has at this moment; a later change
    // of the image's sprite is not followed.
    Place(*mask, image, scale, overrideSprite ? overrideSprite : image.GetSprite());
    Darken(mask->GetRectTransform());
    FadeIn(appearTime);
}

void ImageDemonstratorWithBlackout::Show(const std::vector<Image*>& images, float scale, float appearTime) {
    Image* first = nullptr;
    for (Image* image : images) {
        if (image) {
            first = image;
            break;
        }
    }
    // A list that is empty or holds only nulls returns before Reset, so a show already on screen
    // keeps its holes.
    if (!first) return;
    Reset();
    if (!MoveInto(*first)) return;
    RectTransform* parent = &RectTransform::Of(GetSceneObject());
    for (Image* image : images) {
        if (!image) continue;
        Image* mask = TakeMask(*parent);
        if (!mask) return;
        Place(*mask, *image, scale, image->GetSprite());
        // The next hole goes inside this one. For the list A, null, B the chain is overlay, hole
        // A, hole B, dark image, and both masks cut the dark image.
        parent = &mask->GetRectTransform();
    }
    Darken(*parent);
    FadeIn(appearTime);
}

// IsShown turns false at once, while the overlay stays active until the fade ends. The holes stay
// in place too, and the next show's Reset collects them.
void ImageDemonstratorWithBlackout::Hide(float hideTime) {
    _shown = false;
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    // If show 1 is being hidden and show 2 starts during the fade, the callback compares its 1
    // with the current 2 and leaves the overlay active. The Ref covers an overlay destroyed before
    // the fade ends.
    const unsigned showCount = _showCount;
    Engine::Ref<ImageDemonstratorWithBlackout> self(this);
    CanvasGroupExtension::Hide(*group, hideTime, 0.0f, [self, showCount] {
        ImageDemonstratorWithBlackout* overlay = self.Get();
        if (overlay && overlay->_showCount == showCount) overlay->GetSceneObject().SetActive(false);
    });
}

// The dark image goes back under the overlay and every hole back to the pool.
void ImageDemonstratorWithBlackout::Reset() {
    Engine::Transform& root = GetTransform();
    // The dark image has to leave the last hole first, or it would be deactivated along with that
    // hole below.
    if (Image* blackout = _blackout.Get()) blackout->GetTransform().SetParent(&root, false);
    for (const Engine::Ref<Image>& handle : _masks) {
        Image* mask = handle.Get();
        if (!mask) continue;
        // Every hole returns directly under the overlay, which undoes the nesting. Its local pose
        // may be kept as it is, since Place sets it anew at the next use.
        mask->GetTransform().SetParent(&root, false);
        mask->GetSceneObject().SetActive(false);
        _pool.push_back(handle);
    }
    _masks.clear();
}

bool ImageDemonstratorWithBlackout::MoveInto(Image& image) {
    Engine::UI::Canvas* canvas = RootCanvasOf(image);
    if (!canvas) return false;
    Engine::Transform& transform = GetTransform();
    transform.SetParent(&canvas->GetTransform(), false);
    transform.SetAsLastSibling();
    transform.SetLocalScale(Engine::Vector3(1.0f));
    // The stretch comes before the forced layout, so the size Darken reads is that of the new
    // canvas.
    RectTransform::Of(GetSceneObject()).Stretch();
    GetSceneObject().SetActive(true);
    // Layout now, so the holes are placed from the canvas as it stands this frame.
    Engine::UI::Canvas::ForceUpdateCanvases();
    return true;
}

// Reuses the oldest pooled hole and creates one only when the pool has no live hole left. Null
// means that the template is gone as well.
Image* ImageDemonstratorWithBlackout::TakeMask(RectTransform& parent) {
    Image* mask = nullptr;
    // Dead handles are dropped on the way: with a dead one in front of a live one, the loop pops
    // both and returns the second.
    while (!mask && !_pool.empty()) {
        mask = _pool.front().Get();
        _pool.pop_front();
    }
    if (!mask) {
        Image* source = _maskTemplate.Get();
        if (!source) return nullptr;
        Engine::SceneObject& object = GetWorld().CreateObject("Mask", &GetTransform());
        RectTransform::Of(object);
        mask = &object.AddComponent<Image>();
        mask->SetType(source->GetType());
        object.AddComponent<Engine::UI::Mask>().SetInverted(true);
    }
    mask->GetTransform().SetParent(&parent.GetTransform(), false);
    mask->GetSceneObject().SetActive(true);
    // Being listed here is what lets the next Reset find the hole and return it to the pool.
    _masks.emplace_back(mask);
    return mask;
}

void ImageDemonstratorWithBlackout::Place(Image& mask, Image& image, float scale, const Engine::UI::Sprite* sprite) {
    // Sprite and type are set on every use, because a pooled hole still carries those of its
    // previous image.
    mask.SetSprite(sprite);
    mask.SetType(image.GetType());
    mask.SetRaycastTarget(false);
    RectTransform& source = image.GetRectTransform();
    // Scaling keeps the centre: a 200 by 100 image at scale 1.5 gets a 300 by 150 hole around the
    // same point.
    PlaceCentred(mask.GetRectTransform(), source.GetSize() * scale, WorldCentre(source));
}

// The dark image under the last hole, reaching past the canvas on every side.
void ImageDemonstratorWithBlackout::Darken(RectTransform& under) {
    Image* blackout = _blackout.Get();
    if (!blackout) return;
    blackout->GetTransform().SetParent(&under.GetTransform(), false);
    RectTransform& overlay = RectTransform::Of(GetSceneObject());
    // The margin counts twice, once for each side: an overlay of 1920 by 1080 gets a dark image of
    // 2920 by 2080. It is centred on the overlay, not on the hole that is its parent.
    PlaceCentred(blackout->GetRectTransform(), overlay.GetSize() + Engine::Vector2(2.0f * kBlackoutMargin),
                 WorldCentre(overlay));
}

void ImageDemonstratorWithBlackout::FadeIn(float appearTime) {
    // Counting up here makes the callback of any earlier Hide out of date.
    ++_showCount;
    _shown = true;
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtension::Show(*group, appearTime);
}

} // namespace Gameplay::Tutorials
