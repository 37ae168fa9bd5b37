// The maths built-ins. An argument outside a function's domain gives not-a-number or an infinity, and no
// error.

#include <cmath>
#include <optional>

#include "platform/time/clock.h"
#include "script/builtins/families.h"
#include "script/builtins/random.h"
#include "script/value/numbers.h"

namespace {

// What Rnd(0) repeats. Nothing until the generator has been seeded for scripts.
std::optional<float> lastDraw;

// Only a finite argument has its result limited, as when Exp(1000) overflows. An infinite or
// not-a-number argument keeps what std::exp gives.
double Exp(double x) {
    return std::isfinite(x) ? scriptLimitRange(std::exp(x)) : std::exp(x);
}

// Rounds down before converting, so -2.5 becomes -3. Fix converts without this step.
int32_t Int(double x) {
    return scriptDoubleToInt(std::floor(x));
}

int8_t Sgn(double x) {
    return static_cast<int8_t>((x > 0) - (x < 0));
}

// At least 0 and below 1.
double Draw() {
    // The remainder is at most 32766, which keeps the quotient below 1. Both 0 and 32767 from
    // sysRand give 0.
    const double draw = (sysRand() % kSysRandMax) * (1.0 / kSysRandMax);
    lastDraw = static_cast<float>(draw);
    return draw;
}

void SeedWith(double x) {
    constexpr double kScale = 0.0000001;
    // The seed is about 429.5 times the magnitude of x. The sign is dropped, so -2 and 2 give the
    // same seed.
    sysSeedRand(static_cast<uint32_t>(scriptWrapToInt(std::abs(x) * UINT32_MAX * kScale)));
}

double Randomize(double x) {
    SeedWith(x);
    // This draw fills lastDraw, which keeps the next Rnd from seeding by the clock over the seed
    // just set.
    Draw();
    return x;
}

double Rnd(double x) {
    // The first use without Randomize seeds with the seconds since midnight: 01:02:03 gives 3723.
    // The draw then makes sure that lastDraw holds a value for Rnd(0).
    if (!lastDraw) {
        const platform::DateTime now = platform::LocalTime();
        constexpr int kMinutesInHour = 60, kSecondsInMinute = 60;
        sysSeedRand((now.hour * kMinutesInHour + now.minute) * kSecondsInMinute + now.second);
        Draw();
    }
    if (x == 0) return *lastDraw;
    // Seeds anew on each call, so the same negative x gives the same number every time.
    if (x < 0) SeedWith(x);
    return Draw();
}

}  // namespace

std::vector<SysFuncDECLARE> sysMathsBuiltins() {
    return {
        BuiltinRow<[](double x) { return std::abs(x); }>(0, "Abs"),
        BuiltinRow<[](double x) { return std::atan(x); }>(1, "Atn"),
        BuiltinRow<[](double x) { return std::cos(x); }>(2, "Cos"),
        BuiltinRow<Exp>(3, "Exp"),
        BuiltinRow<scriptDoubleToInt>(4, "Fix"),
        BuiltinRow<Int>(5, "Int"),
        BuiltinRow<[](double x) { return std::log(x); }>(6, "Log"),
        BuiltinRow<Sgn>(7, "Sgn"),
        BuiltinRow<[](double x) { return std::sin(x); }>(8, "Sin"),
        BuiltinRow<[](double x) { return std::sqrt(x); }>(9, "Sqr"),
        BuiltinRow<[](double x) { return std::tan(x); }>(10, "Tan"),
        BuiltinRow<Randomize>(11, "Randomize"),
        BuiltinRow<Rnd>(12, "Rnd"),
    };
}
