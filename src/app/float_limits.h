#pragma once

// The steps and limits the main window gives the inspector's number fields
// for some properties; other names keep theirs.

#include <QString>

void InspectorFloatLimits(const QString& propName, double& increment, double& minValue, double& maxValue);
