/*
 * Looks up a property name, ignoring case, in a fixed table. On a match it overwrites the three
 * out-parameters with that entry's step, minimum and maximum; an unknown name leaves them as the
 * caller set them.
 */
#include "app/float_limits.h"

#include <array>

namespace {
struct TFloatLimits {
  const char* Name;
  double Increment;
  double Min;
  double Max;
};

// Pens thinner than 0.01 mm vanish and bars below 0.2 mm do not scan.
constexpr std::array<TFloatLimits, 5> kLimits{{
    {"PenWidth", 0.01, 0.01, 5},
    {"Distance", 0.01, 0, 8},
    {"BarWidth", 0.01, 0.2, 4},
    {"BHeight", 0.01, 0.2, 4},
    {"Ratio", 0.05, 1, 6},
}};
}  // namespace

void InspectorFloatLimits(const QString& propName, double& increment, double& minValue, double& maxValue) {
  for (const TFloatLimits& l : kLimits)
    if (propName.compare(QLatin1String(l.Name), Qt::CaseInsensitive) == 0) {
      increment = l.Increment;
      minValue = l.Min;
      maxValue = l.Max;
      return;
    }
}
