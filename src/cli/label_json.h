#pragma once

// A label as JSON, the form `marvik-cli info` prints: its settings objects
// by property name with lengths in 1/100 mm, its data source, counters and
// elements front-most first with every published property.

#include <QJsonObject>

class TMVCustomLab;

QJsonObject LabelJson(const TMVCustomLab& lab);
