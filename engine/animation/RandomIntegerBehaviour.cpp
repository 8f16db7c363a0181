/*
 * Writes a random choice into an int parameter on state entry, addressing it by a hash computed
 * once in the constructor.
 */
#include "engine/animation/RandomIntegerBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace Engine {

RandomIntegerBehaviour::RandomIntegerBehaviour(std::string_view intParameter, std::vector<int> choices)
    : _parameterHash(HashAnimatorName(intParameter)), _choices(std::move(choices)) {}

void RandomIntegerBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) const {
    if (_choices.empty()) {
        animator.SetInteger(_parameterHash, 0);
        return;
    }
    // The pick is used directly as an index, so Range must leave out its upper bound: three
    // choices give 0, 1 or 2.
    const int pick = Random::Range(0, static_cast<int>(_choices.size()));
    animator.SetInteger(_parameterHash, _choices[static_cast<size_t>(pick)]);
}

} // namespace Engine
