// The File menu's channel list commands.
#pragma once

namespace corvane {

void ExportCsvCommand();  // "E&xport CSV..." (202)

}  // namespace corvane
