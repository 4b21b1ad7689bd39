#pragma once

#include <QByteArray>
#include <QString>

// Replaces path with data only once data is completely on disk: written to a
// temporary file in the same folder, flushed, then renamed over the old file.
// Returns an empty string on success, else the reason it failed; the old
// file is then untouched.
QString WriteFileAtomically(const QString& path, const QByteArray& data);
