#pragma once

// Narrow strings of label files, sheet lists and encoders use the Windows-1252
// single-byte code page.

#include <QByteArray>
#include <QString>

QString FromCp1252(const QByteArray& bytes);
// Characters the code page lacks become '?'.
QByteArray ToCp1252(const QString& text);
