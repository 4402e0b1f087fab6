/*
 * Converts tab stops from dialog units to pixels, places the fields of a line on them, and splits
 * a spaced heading into words. A lone stop stays a single entry after conversion, and the placing
 * step extends the row of stops as far as a line needs.
 */
#include "platform/qt/tab_stops.h"

#include <cmath>

namespace corvane {

int DialogUnitsToPixels(int units, double average_char_width) {
  // 32 units at an average width of 7 pixels give 32 * 7 / 4 = 56.
  return static_cast<int>(std::lround(units * average_char_width / 4.0));
}

std::vector<int> TabStopPixels(const std::vector<int>& stop_units,
                               double average_char_width) {
  std::vector<int> stops;
  if (stop_units.size() <= 1) {
    const int step_units = stop_units.empty() || stop_units[0] <= 0
                               ? kDefaultTabStopUnits
                               : stop_units[0];
    stops.push_back(DialogUnitsToPixels(step_units, average_char_width));
    return stops;  // one stop: FieldPositions repeats it
  }
  for (int units : stop_units)
    stops.push_back(DialogUnitsToPixels(units, average_char_width));
  return stops;
}

std::vector<int> FieldPositions(const std::vector<int>& field_widths,
                                const std::vector<int>& stops) {
  std::vector<int> positions;
  int x = 0;
  for (std::size_t i = 0; i < field_widths.size(); ++i) {
    if (i > 0) {
      const int end = x + field_widths[i - 1];
      int next = -1;
      // The stops must ascend, as the first match wins. A field ending exactly on a stop moves on
      // to the next one.
      for (int stop : stops)
        if (stop > end) {
          next = stop;
          break;
        }
      if (next < 0) {
        // Past the last stop: continue with the last interval.
        const int last = stops.empty() ? 0 : stops.back();
        // With stops 40 and 100 and a field ending at 170, the step is 60 and the result 220. A
        // lone stop is measured from 0, so it repeats its own value. The minimum step of 1 keeps
        // the loop below from running forever.
        const int before = stops.size() >= 2 ? stops[stops.size() - 2] : 0;
        const int step = last - before > 0 ? last - before : 1;
        next = last;
        while (next <= end) next += step;
      }
      x = next;
    }
    positions.push_back(x);
  }
  return positions;
}

std::vector<std::string> HeadingColumns(const std::string& heading) {
  std::vector<std::string> words;
  std::string word;
  std::size_t i = 0;
  while (i < heading.size()) {
    if (heading[i] == ' ') {
      std::size_t run = i;
      while (run < heading.size() && heading[run] == ' ') ++run;
      // A single space stays inside a word: "Tone Hz   Pg" gives "Tone Hz" and "Pg".
      if (run - i >= 2) {
        if (!word.empty()) words.push_back(word);
        word.clear();
      } else if (!word.empty()) {
        word += ' ';
      }
      i = run;
      continue;
    }
    word += heading[i++];
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool IsColumnHeading(const std::string& text) {
  return HeadingColumns(text).size() >= 2 &&
         text.find("  ") != std::string::npos;
}

}  // namespace corvane
