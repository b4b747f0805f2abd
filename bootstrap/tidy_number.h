#pragma once
// The pack's numbers are authored as floats; written straight as doubles they would carry float
// noise into the JSON (0.3f prints as 0.30000001192092896). Tidy gives the double that prints as the
// float's own shortest form, so the files read as written and still parse back to the same float.
namespace Korvane::Bootstrap {

double Tidy(float value);

}  // namespace Korvane::Bootstrap
