// A finished round as a JSON document: what the browser page reports to the
// school's learning platform and what the desktop saves beside a picture
// of the result screen. Texts are UTF-8; the fields:
//   kind (its id), exercise (its name in links), kindName, level, round,
//   test (true or false), group (a test's: "A" ... "D"), name, right,
//   total, levelTasks (the most tasks a round of its level has), seconds,
//   tasks: [{id, type ("fill-in" or "true-false"), prompt, answer,
//            expected, correct, seconds}]
#pragma once

#include <string>

#include "exercises/round.h"

namespace exercises {

std::string roundReportJson(const RoundResult& result);

}  // namespace exercises
