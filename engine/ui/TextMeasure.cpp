/*
 * Measures text by counting characters at a fixed advance, and settles once per run whether layout
 * uses that or the system font.
 */
#include "engine/ui/TextMeasure.h"

namespace Engine::UI {

float FixedAdvanceTextMeasure::Width(std::string_view line, float size) {
    int codepoints = 0;
    for (const char byte : line) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so a two-byte "é" counts once and is 10
        // wide at size 20.
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++codepoints;
    }
    return static_cast<float>(codepoints) * kAdvance * size;
}

TextMeasure& TextMeasure::Default() {
    static const std::unique_ptr<TextMeasure> measure = [] {
        auto font = std::make_unique<FontTextMeasure>();
        const std::filesystem::path path = Font::FindSystemFont();
        if (!path.empty() && font->Load(path)) return std::unique_ptr<TextMeasure>(std::move(font));
        return std::unique_ptr<TextMeasure>(std::make_unique<FixedAdvanceTextMeasure>());
    }();
    return *measure;
}

} // namespace Engine::UI
