#pragma once
// How far the player is through a level, as the level reports it to the game window's bar.
namespace Infrastructure {

class LevelProgress {
public:
    LevelProgress() = default;
    LevelProgress(float currentValue, float minValue, float maxValue)
        : CurrentValue(currentValue), _minValue(minValue), _maxValue(maxValue) {}

    float CurrentValue = 0.0f;

    // The current value's place between the minimum (0) and the maximum (1), unclamped; an empty
    // span reads as 0 rather than dividing by zero.
    float Progress() const {
        const float span = _maxValue - _minValue;
        return span == 0.0f ? 0.0f : (CurrentValue - _minValue) / span;
    }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

private:
    float _minValue = 0.0f;
    float _maxValue = 100.0f;
};

} // namespace Infrastructure
