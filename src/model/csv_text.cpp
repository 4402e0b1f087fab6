#include "model/csv_text.h"

namespace corvane {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool NeedsQuotes(const std::string& field, char separator) {
  return field.find(separator) != std::string::npos ||
         field.find_first_of("\"\r\n") != std::string::npos;
}

// A line with nothing but blanks on it.
bool IsBlank(const CsvRecord& record) {
  return record.fields.size() == 1 && !record.unclosed_quote &&
         record.fields[0].find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

std::string CsvLine(const std::vector<std::string>& fields, char separator) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += separator;
    const std::string& field = fields[i];
    if (!NeedsQuotes(field, separator)) {
      line += field;
      continue;
    }
    line += '"';
    for (char c : field) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  line += "\r\n";
  return line;
}

std::vector<CsvRecord> ReadCsvRecords(std::string_view text, char separator) {
  if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
    text.remove_prefix(kUtf8ByteOrderMark.size());

  std::vector<CsvRecord> records;
  CsvRecord record;
  std::string field;
  int line = 1;
  record.line = line;
  bool in_quotes = false;
  bool any_char = false;  // the record has begun (a field or a separator)

  auto end_record = [&]() {
    record.fields.push_back(std::move(field));
    field.clear();
    if (!IsBlank(record)) records.push_back(std::move(record));
    record = CsvRecord{};
    record.line = line;
    any_char = false;
  };

  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (in_quotes) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          i += 2;
          continue;
        }
        in_quotes = false;
        ++i;
        continue;
      }
      // A line break inside quotes belongs to the field, as it stands.
      if (c == '\n' ||
          (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
        ++line;
      }
      field += c;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      // CR LF, LF and a lone CR each end one line.
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      ++line;
      end_record();
      continue;
    }
    any_char = true;
    if (c == separator) {
      record.fields.push_back(std::move(field));
      field.clear();
    } else if (c == '"' && field.empty()) {
      in_quotes = true;
    } else {
      // A quote inside an unquoted field, or text after a closing quote,
      // is taken as it stands.
      field += c;
    }
    ++i;
  }
  if (in_quotes) {
    record.unclosed_quote = true;
    any_char = true;
  }
  if (any_char || !field.empty() || !record.fields.empty()) end_record();
  return records;
}

}  // namespace corvane
