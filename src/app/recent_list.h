#pragma once

// The list of recently used label files: most recent first, always 20
// places, empty strings for free ones.

#include <QString>
#include <array>

#include "platform/program_options.h"

using TMVRecentList = std::array<QString, TMVProgramOptions::MruCount>;

void PutFirstInRecentList(TMVRecentList& list, const QString& path);
