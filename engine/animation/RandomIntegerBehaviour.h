#pragma once
// Sets an int parameter to a random element of a list whenever its state is entered (0 for an
// empty list): how an idle state picks one of several variants, which transitions on that
// parameter then play. Draws from the game's seeded Random, so a seeded run repeats.
#include <string_view>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"

namespace Engine {

class RandomIntegerBehaviour : public StateMachineBehaviour {
public:
    RandomIntegerBehaviour(std::string_view intParameter, std::vector<int> choices);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) const override;

private:
    int _parameterHash;
    std::vector<int> _choices;
};

} // namespace Engine
