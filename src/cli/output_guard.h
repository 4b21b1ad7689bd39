#pragma once

// Checks made before a job writes anything: an output never replaces a file
// the job reads (compared by device and inode, whatever names they go by)
// and never goes to something that is not a regular file. Each raises
// std::runtime_error saying what it refused.

#include <QString>
#include <QStringList>

// -o, followed through symbolic links as the writer follows them.
void CheckOutputFile(const QString& path, const QStringList& inputs);
// --png-dir: the page files already there, which the job replaces or removes.
void CheckPageFolder(const QString& folder, const QStringList& inputs);
