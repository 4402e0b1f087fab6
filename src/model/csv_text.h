// Comma-separated text as spreadsheets and channel-list programs exchange
// it: fields with a comma, a quote or a line break are quoted with '"', a
// quote inside is doubled, and lines end with CR LF. Reading is lenient:
// a UTF-8 byte-order mark, LF-only or CR-only line ends, blank lines and
// stray quotes inside an unquoted field are all accepted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// One line of the file, the fields separated by `separator` and quoted
// where they need it, ended by CR LF.
std::string CsvLine(const std::vector<std::string>& fields,
                    char separator = ',');

struct CsvRecord {
  int line = 0;  // line of the file where the record starts, from 1
  std::vector<std::string> fields;
  bool unclosed_quote = false;  // a quoted field ran to the end of the file
};

// Every record of `text` in file order; blank lines are left out. Fields
// are separated by `separator` (a spreadsheet set to a language whose
// decimal mark is the comma writes ';'; "Unicode text" is separated by
// tabs).
std::vector<CsvRecord> ReadCsvRecords(std::string_view text,
                                      char separator = ',');

}  // namespace corvane
