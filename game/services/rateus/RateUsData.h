#pragma once
// The authored settings of the rating prompt: the pop-up's template, how many completed levels lie
// between two prompts, and the store page a high rating opens ("<storeLink>?id=<applicationId>").
#include <string>

namespace Zorvane::GameData {

struct RateUsData {
    std::string PopUpTemplate = "RateUsPopUp";
    int NumberOfSessionsToShow = 3;
    std::string StoreLink = "market://details";
    std::string ApplicationId = "com.leashbound.game";
};

} // namespace Zorvane::GameData
