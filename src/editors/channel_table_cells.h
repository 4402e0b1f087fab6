// The channel table's cells: how a row shows the channel editor's fields,
// and how a typed cell goes into them as the operator would type it into
// the editor.
#pragma once

#include <string>
#include <vector>

#include "editors/channel_rules.h"

namespace corvane {

// The grid's columns, in order.
enum TableColumn {
  kColumnChannel,
  kColumnReceive,
  kColumnShift,
  kColumnOffset,
  kColumnTone,
  kColumnCtcss,
  kColumnStep,
  kColumnPower,
  kColumnSkip,
  kColumnPage,
  kColumnName,
  kColumnComment,
  kTableColumnCount
};

// The cells of a programmed channel as the editor shows its fields (the
// Channel column left empty).
std::vector<std::string> ChannelRowCells(ChannelFields fields);

// Puts `typed` into the fields of column `col` as the operator would type
// it into the editor and leave the field (the Shift, Tone, CTCSS, Step,
// Power, Skip and Page columns take one of their choices' names in any
// case); false when the text names none of the column's choices, or the
// column is not typed into.
bool PutChannelCell(ChannelFields& fields, int col, const std::string& typed);

}  // namespace corvane
