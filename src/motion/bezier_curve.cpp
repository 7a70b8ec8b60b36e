#include "motion/bezier_curve.h"

namespace motion {

platform::Vector3 BezierCurve::At(float t) const {
    const platform::Vector3 linear = 3.0f * (handle1 - start);
    const platform::Vector3 quadratic = 3.0f * start - 6.0f * handle1 + 3.0f * handle2;
    const platform::Vector3 cubic = -start + 3.0f * handle1 - 3.0f * handle2 + end;
    return start + t * (linear + t * (quadratic + t * cubic));
}

// The step is accumulated in single precision, as the designers' tuning was measured with:
// 201 samples, the last just below 1.
float BezierCurve::SampledLength() const {
    constexpr float sampleStep = 0.005f;
    float length = 0.0f;
    platform::Vector3 previous = At(0.0f);
    for (float t = sampleStep; t <= 1.0f; t += sampleStep) {
        const platform::Vector3 point = At(t);
        length += glm::length(point - previous);
        previous = point;
    }
    return length;
}

} // namespace motion
