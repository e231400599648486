#pragma once
// The program's one environment: the registry every subsystem and plug-in of
// the process registers with.
#include "base/Environment.h"

namespace corvane {

// Created on first use; it outlives every plug-in.
IEnvironment& ProgramEnvironment();

}  // namespace corvane
