/*
 * Writes the float as its shortest decimal text, then reads that text as a double.
 */
#include "bootstrap/tidy_number.h"

#include <charconv>

namespace Korvane::Bootstrap {

double Tidy(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double tidy = 0.0;
    std::from_chars(text, written.ptr, tidy);
    return tidy;
}

}  // namespace Korvane::Bootstrap
