/*
 * Moves path to the front of the fixed-size list, dropping its earlier occurrence or, when it was
 * absent, the last entry: [a,b,c] with b gives [b,a,c].
 */
#include "app/recent_list.h"

#include <vector>

void PutFirstInRecentList(TMVRecentList& list, const QString& path) {
  std::vector<QString> kept{path};
  for (const QString& entry : list)
    if (entry != path) kept.push_back(entry);
  kept.resize(list.size());
  std::copy(kept.begin(), kept.end(), list.begin());
}
