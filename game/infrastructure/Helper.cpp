#include "game/infrastructure/Helper.h"

#include <cmath>
#include <map>

namespace Utils {

const Engine::WaitForSeconds& Helper::GetWait(float seconds) {
    // A map, not a hash table: its nodes never move, so handed-out references stay valid.
    static std::map<float, Engine::WaitForSeconds> waits;
    if (std::isnan(seconds)) seconds = 0.0f;
    return waits.try_emplace(seconds, seconds).first->second;
}

Engine::Routine Helper::Wait(float seconds, std::function<void()> callback) {
    co_await GetWait(seconds);
    if (callback) callback();
}

} // namespace Utils
