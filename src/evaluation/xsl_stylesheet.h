// The XSL stylesheet that turns a report into an HTML table with language headings.
#pragma once

#include "logs/dictation_enums.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ovr::evaluation {

// The stylesheet text for the evaluation type, its third column chosen by the process-wide
// circulation setting, every line ended by CR LF.
std::string GetXSLText(logs::enumEvaluationType evaluationType);

// Writes the stylesheet in the code page, replacing an existing file only once the new one
// is complete. True when the file was written.
bool WriteXSLFile(logs::enumEvaluationType evaluationType, std::string_view fileName);

}  // namespace ovr::evaluation
