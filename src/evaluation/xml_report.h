// The XML report, built line by line in memory: the head with the stylesheet link and the
// two title rows, one data row per person, the sum row and the foot.
#pragma once

#include "evaluation/clsPerson.h"
#include "evaluation/clsPersons.h"
#include "logs/dictation_enums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovr::evaluation {

// Declaration, stylesheet link (the bare file name), root and both title rows. Title and
// subtitle are written as given.
void AddDocumentHead(std::string& xml, std::string_view stylesheetFileName, std::string_view title,
                     std::string_view subTitle);

// The 15 lines of one person's row, each ended by CR LF.
std::string GetDataRow(const clsPerson& person, std::int32_t rowNumber);

// The sum row from the grand totals; its third value line by evaluation type and the
// process-wide circulation setting.
void AddSumRow(std::string& xml, const clsPersons& persons, logs::enumEvaluationType evaluationType);

void AddDocumentFoot(std::string& xml);

// The link names the stylesheet inside quotes, unescaped, in the code page. The first
// character of the name that it cannot carry exactly (a control character, '"', '<', '>'
// (which also ends the instruction after '?'), '&', a character the code page cannot hold),
// described for the user: U+001B, "&", "Ł". No value when the link carries the whole name.
std::optional<std::string> FirstCharacterTheLinkCannotCarry(std::string_view stylesheetFileName);

}  // namespace ovr::evaluation
