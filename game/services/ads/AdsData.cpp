/*
 * Reads the advertisement settings from JSON into a plain struct. The delays go through one
 * helper, so they share the same lower bound and the same error text.
 */
#include "game/services/ads/AdsData.h"

#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Zorvane::GameData {

namespace {

// The check runs on the value after reading: 0 passes, while -1 fails under the field's own name.
void ReadDelay(const Engine::JsonReader& reader, std::string_view name, float& value) {
    reader.Read(name, value);
    if (value < 0.0f) reader.Field(name).Fail("expected seconds, 0 or more");
}

} // namespace

AdsData AdsData::Read(const Engine::JsonReader& reader) {
    // Goes first, so a misspelled name is refused rather than leaving a setting at its default
    // unnoticed.
    reader.RejectUnknownFields({"enableAds", "bannerAutoShow", "interstitialFirstTimer",
                                                 "interstitialLoopTimer", "interstitialAfterRewardTimer",
                                                 "interstitialAutoShow", "alertDelay"});
    AdsData data;
    reader.Read("enableAds", data.EnableAds)
        .Read("bannerAutoShow", data.BannerAutoShow)
        .Read("interstitialAutoShow", data.InterstitialAutoShow);
    ReadDelay(reader, "interstitialFirstTimer", data.InterstitialFirstTimer);
    ReadDelay(reader, "interstitialLoopTimer", data.InterstitialLoopTimer);
    ReadDelay(reader, "interstitialAfterRewardTimer", data.InterstitialAfterRewardTimer);
    ReadDelay(reader, "alertDelay", data.AlertDelay);
    return data;
}

} // namespace Zorvane::GameData
