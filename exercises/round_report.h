// A finished round as a JSON document: what the browser page reports to the
// school's learning platform and what the desktop saves beside a picture
// of the result screen. Texts are UTF-8; the fields:
//   kind (its id), link (its name in links), kindName, level, round, name,
//   right, total, seconds,
//   tasks: [{id, type ("fill-in" or "true-false"), prompt, answer,
//            expected, correct, seconds}]
#pragma once

#include <string>

#include "exercises/round.h"

namespace exercises {

std::string roundReportJson(const RoundResult& result);

}  // namespace exercises
