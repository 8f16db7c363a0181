/*
 * Forwards show and hide calls to one overlay held in a function-local static reference. Showing
 * goes through Overlay, which creates the overlay when the reference is empty; hiding goes through
 * Existing, so nothing is built merely to be hidden.
 */
#include "game/tutorials/pointers/BlackoutDemonstrator.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/tutorials/pointers/ImageDemonstratorWithBlackout.h"

namespace Gameplay::Tutorials {

namespace {
// Returned by reference so that Overlay can assign to it.
Engine::Ref<ImageDemonstratorWithBlackout>& Kept() {
    static Engine::Ref<ImageDemonstratorWithBlackout> overlay;
    return overlay;
}
} // namespace

ImageDemonstratorWithBlackout* BlackoutDemonstrator::Existing() { return Kept().Get(); }

ImageDemonstratorWithBlackout* BlackoutDemonstrator::Overlay() {
    if (ImageDemonstratorWithBlackout* overlay = Kept().Get()) return overlay;
    Engine::World* world = Engine::World::Current();
    if (!world) return nullptr;
    Engine::SceneObject* object = nullptr;
    if (Engine::Templates::Has(ImageDemonstratorWithBlackout::kTemplateName)) {
        object = world->Instantiate(ImageDemonstratorWithBlackout::kTemplateName);
    } else {
        object = &ImageDemonstratorWithBlackout::Build(*world);
    }
    // A missing object or one without the component leaves the reference empty, so the caller gets
    // null and the next call tries again.
    Kept() = object ? object->GetComponent<ImageDemonstratorWithBlackout>() : nullptr;
    return Kept().Get();
}

void BlackoutDemonstrator::ShowBlackout(Engine::UI::Image& image, float scale, float appearTime,
                                        const Engine::UI::Sprite* overrideSprite) {
    if (ImageDemonstratorWithBlackout* overlay = Overlay()) overlay->Show(image, scale, appearTime, overrideSprite);
}

void BlackoutDemonstrator::ShowBlackout(const std::vector<Engine::UI::Image*>& images, float scale, float appearTime) {
    // An empty list or one of null pointers returns before Overlay, so no overlay is made and a
    // running one stays as it is. One real image is enough, and the list is then passed on whole,
    // nulls included.
    bool any = false;
    for (const Engine::UI::Image* image : images) any = any || image;
    if (!any) return;
    if (ImageDemonstratorWithBlackout* overlay = Overlay()) overlay->Show(images, scale, appearTime);
}

void BlackoutDemonstrator::HideBlackout(float hideTime) {
    if (ImageDemonstratorWithBlackout* overlay = Existing()) overlay->Hide(hideTime);
}

} // namespace Gameplay::Tutorials
