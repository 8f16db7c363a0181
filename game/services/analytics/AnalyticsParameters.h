#pragma once
// An analytics event's parameter map as the game builds it: named values in the order they were
// added, each keeping its type (integers, the float level time, flags and texts).
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Zorvane::Scripts::MyAnalytics {

using AnalyticsValue = std::variant<int, float, bool, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

} // namespace Zorvane::Scripts::MyAnalytics
