#pragma once

#include <iosfwd>

#include "driver/Driver.hpp"

namespace zv {

enum class ScriptStatus { Finished = 0, ExpectationFailed = 1, Unreadable = 2 };

/// Plays one command a line (tools/README.md lists them) until the input ends or a line fails. The output
/// is flushed after each, and a line that fails is named on `problems`.
ScriptStatus playScript(Driver& game, std::istream& script, std::ostream& output, std::ostream& problems);

}  // namespace zv
