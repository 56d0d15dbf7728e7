#include "ui/Damping.h"

#include <cmath>

#include "engine/Log.h"

namespace {
constexpr float kTolerance = 1e-7f;
constexpr int kMaxSteps = 1000;
}  // namespace

float Damping::ComputeOmega(float A, float B, float k, float zeta) {
    // The k-th zero after t = 0 is placed at t = 1; a start that already heads for zero
    // (A and B of opposite signs) reaches it one half-swing early.
    const float kk = (k >= 1 && A * B < 0) ? k - 1 : k;
    // 0/0 would poison every value; a spring with neither value nor velocity stays at rest.
    const float phase = (A == 0 && B == 0) ? 0.f : std::atan(A / B);
    return (kk * kPi - phase) / (std::sqrt(1 - zeta * zeta) * kTwoPi);
}

Damping::Step Damping::SolverStep(float B, float zeta, float k, float y0, float v0) {
    Step s;
    s.omega = ComputeOmega(y0, B, k, zeta);
    s.error = B - (v0 + y0 * zeta * s.omega) / (std::sqrt(1 - zeta * zeta) * s.omega);
    s.direction = s.error >= 0 ? -1 : 1;
    return s;
}

OmegaAndB Damping::NumericallySolveOmegaAndB(float zeta, float k, float y0, float v0) {
    float B = zeta;
    Step s = SolverStep(B, zeta, k, y0, v0);
    float P = 0, Q = 0;
    int counter = 0;
    if (s.direction == 1) {
        counter = 1;
        float previous = B;
        for (;;) {
            previous = B;
            B = 2 * B;
            s = SolverStep(B, zeta, k, y0, v0);
            if (s.direction != 1) break;
            if (++counter > kMaxSteps) break;
        }
        P = B;
        Q = previous;
    } else {
        P = B;
        B = -B;
        counter = 0;
        for (;;) {
            if (++counter > kMaxSteps) break;
            B = 2 * B;
            s = SolverStep(B, zeta, k, y0, v0);
            if (s.direction != -1) break;
        }
        Q = B;
    }
    // P holds a guess whose error is >= 0, Q one whose error is < 0.
    if (std::fabs(s.error) > kTolerance && ++counter <= kMaxSteps) {
        for (;;) {
            B = (P + Q) * 0.5f;
            s = SolverStep(B, zeta, k, y0, v0);
            if (std::fabs(s.error) <= kTolerance) break;
            ++counter;
            if (s.direction == 1) {
                Q = B;
            } else {
                P = B;
            }
            if (counter > kMaxSteps) break;
        }
    }
    return {s.omega, B};
}

Damping::Damping(float damping, int halfcycles, float initialValue, float inititalVelocity) {
    if (!(damping >= 0 && damping < 1)) {
        // The formulas need sqrt(1 - zeta^2) > 0.
        engine::Log::Warnf("Damping: damping ratio {} is outside [0, 1); using 0.5", damping);
        damping = 0.5f;
    }
    _zeta = damping;
    _A = initialValue;
    const float k = static_cast<float>(halfcycles);
    const float root = std::sqrt(1 - _zeta * _zeta);
    float omegaCycles = 0;
    if (std::fabs(inititalVelocity) < 1e-7f) {
        // Zero initial slope fixes B directly.
        _B = _zeta * initialValue / root;
        omegaCycles = ComputeOmega(_A, _B, k, _zeta);
    } else {
        const OmegaAndB solved = NumericallySolveOmegaAndB(_zeta, k, initialValue, inititalVelocity);
        omegaCycles = solved.Omega;
        _B = solved.B;
    }
    _omega = kTwoPi * omegaCycles;
    _omega_d = _omega * root;
}

float Damping::GetValue(float t) const {
    return (_A * std::cos(_omega_d * t) + _B * std::sin(_omega_d * t)) * std::exp(-_zeta * t * _omega);
}
