/*
 * Checks Str, which writes a number right-aligned in at least w characters with d decimals. Exact
 * binary ties round away from zero, while values stored just below a tie round down. The text
 * grows past w when it must, a result of zero loses its minus sign, and NaN and infinity get fixed
 * words.
 */
#include "lang/zahltext.h"

#include <gtest/gtest.h>

#include <limits>

namespace umbrix {
namespace {

TEST(Str, FixedWidthWithHalvesAwayFromZero) {
    struct {
        const char* name;
        double x;
        int w, d;
        const char* text;
    } const faelle[] = {
        {"settings latitude", 47.251315, 10, 6, " 47.251315"},
        {"negative", -9.590825, 10, 6, " -9.590825"},
        {"exact tie up", 0.25, 6, 1, "   0.3"},
        {"exact tie down is away from zero", -0.25, 6, 1, "  -0.3"},
        {"exact tie with two decimals", 0.125, 1, 2, "0.13"},
        {"exact tie to integer", 2.5, 1, 0, "3"},
        {"binary value below the tie", 9.995, 1, 2, "9.99"},
        {"carry into a new digit", 99.96, 5, 1, "100.0"},
        {"wider number grows", 123456.5, 3, 1, "123456.5"},
        {"rounds to zero: no minus", -0.0001, 6, 2, "  0.00"},
        {"large", 1e20, 3, 2, "100000000000000000000.00"},
        {"tiny", 1e-300, 1, 3, "0.000"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 5, 1, "  Nan"},
        {"infinity", -std::numeric_limits<double>::infinity(), 1, 1, "-Inf"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Str(f.x, f.w, f.d), f.text) << f.name;
    }
    // The integer overload takes only a width.
    EXPECT_EQ(Str(42LL, 5), "   42");
    EXPECT_EQ(Str(-7LL, 1), "-7");
}

} // namespace
} // namespace umbrix
