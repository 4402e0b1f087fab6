// The File menu's channel list commands.
#pragma once

namespace corvane {

void ExportCsvCommand();  // "E&xport CSV..." (202)
void ImportCsvCommand();  // "&Import CSV..." (203)

}  // namespace corvane
