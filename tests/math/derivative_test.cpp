// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric derivative against exact derivatives, the five built-in
// functions among them, and where it must refuse a value.
#include "math/derivative.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <vector>

namespace {

// Compares numericDerivative with derivatives worked out by hand, and checks where it must report
// no value. An entry of table() goes through points(), which picks the places to test, and the
// first test measures the worst error over them. The second test brings its own smooth functions
// and a tighter bound. The last two tests look at places with no derivative and at one very close
// to a gap. Results are read only after the defined flag has been checked.
struct Analytic {
    const char* name;
    std::function<double(double)> f;
    std::function<long double(long double)> exact;
    double from, to;
    std::vector<double> singular;  // kinks and poles
};

// Built on the first call and kept until the program ends, so callers may hold references to its
// entries. A range may start or end on a singular place, as ln(x) does at 0, because points()
// drops it again. A new entry must list each kink and pole inside its range, or the accuracy test
// will ask for a slope there.
const std::vector<Analytic>& table()
{
    static const std::vector<Analytic> t = {
        {"x^2/50", [](double x) { return x * x / 50; }, [](long double x) { return x / 25; }, -3, 24, {}},
        {"-0,2x^3+0,585x^2+0,5", [](double x) { return -0.2 * x * x * x + 0.585 * x * x + 0.5; },
         [](long double x) { return -0.6L * x * x + 1.17L * x; }, -1.5, 3, {}},
        {"0,6x^5-x^3", [](double x) { return 0.6 * std::pow(x, 5) - x * x * x; },
         [](long double x) { return 3 * x * x * x * x - 3 * x * x; }, -1.5, 1.5, {}},
        {"x^3", [](double x) { return x * x * x; }, [](long double x) { return 3 * x * x; }, -1.2, 1.2, {}},
        {"x^2-4,3x-0,1|x-2|+1,6", [](double x) { return x * x - 4.3 * x - 0.1 * std::fabs(x - 2) + 1.6; },
         [](long double x) { return 2 * x - 4.3L - (x > 2 ? 0.1L : -0.1L); }, 0, 3.5, {2}},
        {"sin(x)*e^(-x/5)", [](double x) { return std::sin(x) * std::exp(-x / 5); },
         [](long double x) { return std::exp(-x / 5) * (std::cos(x) - std::sin(x) / 5); }, -5, 5, {}},
        {"ln(x)", [](double x) { return std::log(x); }, [](long double x) { return 1 / x; }, 0, 10, {0}},
        {"sqrt(x)", [](double x) { return std::sqrt(x); }, [](long double x) { return 0.5L / std::sqrt(x); }, 0, 9, {0}},
        {"1/x", [](double x) { return 1 / x; }, [](long double x) { return -1 / (x * x); }, -2, 2, {0}},
        {"tan(x)", [](double x) { return std::tan(x); },
         [](long double x) { return 1 / (std::cos(x) * std::cos(x)); }, -1.5, 1.5707963267948966 - 1e-3, {}},
        {"abs(x^2-1)", [](double x) { return std::fabs(x * x - 1); },
         [](long double x) { return std::fabs(x) > 1 ? 2 * x : -2 * x; }, -3, 3, {-1, 1}},
        {"x^10", [](double x) { return std::pow(x, 10); }, [](long double x) { return 10 * std::pow(x, 9.0L); }, -5, 5, {}},
        {"exp(3x)", [](double x) { return std::exp(3 * x); }, [](long double x) { return 3 * std::exp(3 * x); }, -4, 4, {}},
    };
    return t;
}

// Points spread over the range, plus the points 1E-3 next to each kink or
// pole (the closest the accuracy is promised for).
std::vector<double> points(const Analytic& a)
{
    std::vector<double> xs;
    // 201 places with both ends. For 1/x from -2 to 2, i = 100 gives -2 + 4 * 100 / 200 = 0, right
    // on the pole, which is why the list is filtered below.
    for (int i = 0; i <= 200; ++i)
        xs.push_back(a.from + (a.to - a.from) * i / 200);
    // A neighbour can fall outside the range: for ln(x) the kink 0 adds -0.001 and 0.001, and the
    // range check then drops the first.
    for (double k : a.singular) {
        xs.push_back(k - 1e-3);
        xs.push_back(k + 1e-3);
    }
    std::vector<double> kept;
    for (double x : xs) {
        bool far = x >= a.from && x <= a.to;
        // The slack of 1e-12 saves the neighbours added above: k + 1e-3 is rounded, so its
        // distance from k may come out a little under 1e-3.
        for (double k : a.singular)
            far = far && std::fabs(x - k) >= 1e-3 - 1e-12;
        // The function is called only for places that passed the distance checks; a place where it
        // gives infinity or NaN has no slope to compare.
        if (far && std::isfinite(a.f(x)))
            kept.push_back(x);
    }
    return kept;
}

// The error relative to the size of the slope, but never below an absolute
// error for slopes under 1.
TEST(NumericDerivative, MatchesExactDerivativesWithin1E7)
{
    for (const Analytic& a : table()) {
        // Only the worst error is kept, so a function that misses the bound gives one message with
        // its worst place, not one for each point.
        long double worst = 0;
        double worstAt = 0;
        for (double x : points(a)) {
            const NumericDerivative d = numericDerivative(a.f, x);
            // Without a defined slope there is nothing to compare, so the whole test ends here and
            // later functions are not tried.
            ASSERT_TRUE(d.defined) << a.name << " at " << x;
            const long double exact = a.exact(x);
            // The divisor is at least 1, which also avoids dividing by a slope of 0, as x^2/50 has
            // at 0. For x^10 at 5 the slope is 19531250, so the bound of 1e-7 allows an error of
            // about 1.95.
            const long double err = std::fabs(d.value - exact) / std::max(1.0L, std::fabs(exact));
            if (err > worst) {
                worst = err;
                worstAt = x;
            }
        }
        EXPECT_LE(worst, 1e-7L) << a.name << " at " << worstAt;
        // Written on success too, so the log shows how much of the bound each function uses up.
        std::cout << "  " << a.name << ": largest error " << static_cast<double>(worst) << " at x = "
                  << worstAt << "\n";
        ::testing::Test::RecordProperty(a.name, std::to_string(static_cast<double>(worst)));
    }
}

// The accuracy the README promises, on smooth functions and on a fast
// oscillation whose higher derivatives are huge (200^5 for the fifth).
TEST(NumericDerivative, HeldTo2E11AwayFromKinks)
{
    // Has no list of singular places: each case must be smooth over its whole range, since the
    // loop below tests its points unfiltered.
    struct Smooth {
        const char* name;
        std::function<double(double)> f;
        std::function<long double(long double)> exact;
        double from, to;
    };
    const Smooth cases[] = {
        {"sin(200x)", [](double x) { return std::sin(200 * x); },
         [](long double x) { return 200 * std::cos(200 * x); }, -1, 1},
        {"x^3", [](double x) { return x * x * x; }, [](long double x) { return 3 * x * x; }, -2, 2},
        {"exp(3x)", [](double x) { return std::exp(3 * x); }, [](long double x) { return 3 * std::exp(3 * x); }, -4, 4},
        {"sin(x)*e^(-x/5)", [](double x) { return std::sin(x) * std::exp(-x / 5); },
         [](long double x) { return std::exp(-x / 5) * (std::cos(x) - std::sin(x) / 5); }, -5, 5},
    };
    for (const Smooth& c : cases) {
        long double worst = 0;
        // For sin(200x) the places lie 0.002 apart, a phase step of 0.4, so crests, zeros and the
        // slopes between them are all met.
        for (int i = 0; i <= 1000; ++i) {
            const double x = c.from + (c.to - c.from) * i / 1000;
            const NumericDerivative d = numericDerivative(c.f, x);
            ASSERT_TRUE(d.defined) << c.name << " at " << x;
            const long double exact = c.exact(x);
            worst = std::max(worst, std::fabs(d.value - exact) / std::max(1.0L, std::fabs(exact)));
        }
        EXPECT_LE(worst, 2e-11L) << c.name;
    }
}

// The cases fail in different ways. sqrt has a value at 0 but none to the left, ln and 1/x have no
// finite value at 0, and |x^2-1| is finite around 1 but its slope jumps from -2 to 2. The step has
// values on both sides and a jump between them.
TEST(NumericDerivative, NoValueAtGapsPolesAndKinks)
{
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double x;
    };
    const Case cases[] = {
        {"sqrt at 0", [](double x) { return std::sqrt(x); }, 0},
        {"sqrt left of 0", [](double x) { return std::sqrt(x); }, -1},
        {"ln at 0", [](double x) { return std::log(x); }, 0},
        {"ln of a negative", [](double x) { return std::log(x); }, -2},
        {"1/x at 0", [](double x) { return 1 / x; }, 0},
        {"|x| at 0", [](double x) { return std::fabs(x); }, 0},
        {"|x^2-1| at 1", [](double x) { return std::fabs(x * x - 1); }, 1},
        {"step at 0", [](double x) { return x < 0 ? 0.0 : 1.0; }, 0},
        {"at infinity", [](double x) { return x; }, HUGE_VAL},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(numericDerivative(c.f, c.x).defined) << c.name;
}

// At 1e-5 a step to the left longer than 1e-5 reaches negative numbers, where sqrt gives NaN.
TEST(NumericDerivative, CloseToAGapUsesTheSideThatHasValues)
{
    // sqrt just right of 0: the first step shrinks until both points exist.
    const NumericDerivative d = numericDerivative([](double x) { return std::sqrt(x); }, 1e-5);
    ASSERT_TRUE(d.defined);
    // The exact slope is about 158.1, so the tolerance is about 0.158. It is far looser than in
    // the tests above because the place is nearer to the gap than the 1e-3 kept there.
    EXPECT_NEAR(static_cast<double>(d.value), 0.5 / std::sqrt(1e-5), 1e-3 * 0.5 / std::sqrt(1e-5));
}

}  // namespace
