#pragma once

// The pictures of the commands, drawn here rather than shipped: they take
// the ink of the desktop's palette, so they stay visible on dark themes.

#include <QIcon>
#include <QString>

// The icon of the command with that object name; a null icon for a name
// without a picture.
QIcon CommandIcon(const QString& name);
