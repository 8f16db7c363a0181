#pragma once
// The registration lists engine systems keep of their components: each pointer once, in
// registration order. Systems that components may leave mid-walk use CreationOrderList instead.
#include <algorithm>
#include <vector>

namespace Engine {

template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <typename T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

} // namespace Engine
