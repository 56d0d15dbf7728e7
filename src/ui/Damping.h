// Damping: a damped harmonic oscillator for springy popups. The frequency is solved for so that
// the given number of half-swings fit exactly into one unit of time. All in single precision.
#pragma once

// The solver's answer: the frequency in cycles per unit time and the sine amplitude.
struct OmegaAndB {
    float Omega = 0;
    float B = 0;
    OmegaAndB() = default;
    OmegaAndB(float omega, float b) : Omega(omega), B(b) {}
};

class Damping {
public:
    // damping is the ratio zeta (0 <= zeta < 1); the initial velocity is in units of one cycle,
    // so the slope of GetValue at 0 is 2*pi*inititalVelocity.
    Damping(float damping, int halfcycles, float initialValue, float inititalVelocity);

    // (A cos(omega_d t) + B sin(omega_d t)) * exp(-zeta t omega)
    float GetValue(float t) const;

    // Read-only after construction.
    float _A = 0;
    float _B = 0;
    float _omega = 0;
    float _omega_d = 0;
    float _zeta = 0;

    static constexpr float kPi = 3.1415927f;
    static constexpr float kTwoPi = 6.2831855f;

private:
    struct Step {
        float omega = 0;
        float error = 0;
        int direction = 0;
    };
    static float ComputeOmega(float A, float B, float k, float zeta);
    static OmegaAndB NumericallySolveOmegaAndB(float zeta, float k, float y0, float v0);
    static Step SolverStep(float B, float zeta, float k, float y0, float v0);
};
