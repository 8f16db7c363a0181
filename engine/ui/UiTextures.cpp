/*
 * Keeps pictures in one growing list where the place gives the id: the first gets kAtlasTexture +
 * 1, and Find reverses the sum.
 */
#include "engine/ui/UiTextures.h"

#include <deque>

#include "engine/ui/Sprite.h"

namespace Engine::UI {

namespace {

// A deque keeps every picture where it is while more are added.
std::deque<UiTextures::Picture>& Pictures() {
    static std::deque<UiTextures::Picture> pictures;
    return pictures;
}

} // namespace

int UiTextures::Add(Picture picture) {
    // A 2 by 3 picture needs 2 * 3 * 4 = 24 bytes; a refused one takes up no id.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
        return -1;
    }
    Pictures().push_back(std::move(picture));
    return kAtlasTexture + static_cast<int>(Pictures().size());
}

const UiTextures::Picture* UiTextures::Find(int texture) {
    // The atlas's own id gives -1 here, hence null.
    const int index = texture - kAtlasTexture - 1;
    if (index < 0 || index >= static_cast<int>(Pictures().size())) return nullptr;
    return &Pictures()[static_cast<std::size_t>(index)];
}

} // namespace Engine::UI
