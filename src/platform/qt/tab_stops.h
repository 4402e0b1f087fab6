// Columns of text lines with tab characters: where each field starts, as a
// list box with tab stops draws them.
#pragma once

#include <string>
#include <vector>

namespace corvane {

// Stops in dialog template units when a list sets none: every 32 units.
inline constexpr int kDefaultTabStopUnits = 32;

// Pixels of `units` horizontal dialog template units, 4 units being one
// average character width.
int DialogUnitsToPixels(int units, double average_char_width);

// Tab stops in pixels, from stops in dialog template units. No stops: one
// every 32 units; one stop: every multiple of it; several: those.
std::vector<int> TabStopPixels(const std::vector<int>& stop_units,
                               double average_char_width);

// Left edge of each field of a line whose fields have `field_widths` pixels:
// the first starts at 0, every further one at the first stop right of the
// end of the field before it. Past the last stop the last interval repeats.
std::vector<int> FieldPositions(const std::vector<int>& field_widths,
                                const std::vector<int>& stops);

// The words of a column heading written with runs of spaces between them
// ("#     Frequency    Pg"): split at every run of two or more spaces.
std::vector<std::string> HeadingColumns(const std::string& heading);

// True when `text` is a column heading (it holds a run of two or more
// spaces between words).
bool IsColumnHeading(const std::string& text);

}  // namespace corvane
